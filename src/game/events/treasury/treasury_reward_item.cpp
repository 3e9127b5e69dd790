/*
 * Shows a treasury reward and plays its collection. The public Create overloads go through the
 * private one, which loads a template by kind and writes the count; the board item version then
 * adds a picture. TakeReward leaves the view in place and sends off a copy, which FlyAway raises,
 * fades and destroys before it reports completion.
 */
#include "game/events/treasury/treasury_reward_item.h"

#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/orders/views/view_helpers.h"

namespace game::events {
namespace {

constexpr float kItemScale = 0.7f;
constexpr float kRise = 150;
constexpr float kRiseTime = 0.5f;
// The fade starts at 0.4 s and ends at 0.8 s, so the copy has finished its 0.5 s rise before it
// disappears.
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeTime = 0.4f;

}  // namespace

REGISTER_CLASS(TreasuryRewardItem);

void TreasuryRewardItem::Describe(Fields<TreasuryRewardItem>& fields) {
  fields.Required("_root", &TreasuryRewardItem::_root);
  fields.Required("_canvasGroup", &TreasuryRewardItem::_canvasGroup);
  fields.Required("_countText", &TreasuryRewardItem::_countText);
  fields.Required("_dummy", &TreasuryRewardItem::_dummy);
}

Ref<TreasuryRewardItem> TreasuryRewardItem::Create(std::string_view kind, int count, Ref<SceneObject> parent) {
  // The kind is part of the asset name, so a reward type needs a template named after its enum
  // value.
  const std::string path = fmt::format("Dialogs/MergeActivity/Treasury/RewardItems/{}RewardItem", kind);
  const Ref<TreasuryRewardItem> view = Instantiate(Assets::Load<TreasuryRewardItem>(path), parent);
  view->_countText->SetText(fmt::format("x{}", count));
  return view;
}

Ref<TreasuryRewardItem> TreasuryRewardItem::Create(profile::TypeReward type, int count, Ref<SceneObject> parent) {
  return Create(EnumName(type), count, parent);
}

Ref<TreasuryRewardItem> TreasuryRewardItem::Create(Ref<board::ItemSettings> item, int count, Ref<SceneObject> parent) {
  const Ref<TreasuryRewardItem> view = Create("Item", count, parent);
  // Without a picture the view still comes back, showing only its count.
  if (const Ref<board::Item> picture = orders::CreateItemPicture(item->GetSerializeData(), view->_dummy)) {
    picture->SetScale(kItemScale);
    picture->SetEnableOverrideSorting(false);
  }
  return view;
}

void TreasuryRewardItem::TakeReward(float delay, Action onComplete, Ref<SceneObject> parent) {
  const auto launch = [this, onComplete, parent] {
    Instantiate(Ref<TreasuryRewardItem>(this), parent, true)->FlyAway(onComplete);
  };
  Tween::DelayedCall(this, delay, {this, launch});
}

void TreasuryRewardItem::FlyAway(Action onComplete) {
  Tween::MoveLocalY(_root, _root->LocalPosition().y + kRise, kRiseTime).Ease(Ease::OutQuart);
  const auto finish = [this, onComplete] {
    // Destroys the copy, since TakeReward calls FlyAway on it; the view in the row survives.
    Destroy(Node());
    onComplete();
  };
  Tween::Alpha(_canvasGroup, 0, kFadeTime).Delay(kFadeDelay).OnComplete({this, finish});
}

}  // namespace game::events
