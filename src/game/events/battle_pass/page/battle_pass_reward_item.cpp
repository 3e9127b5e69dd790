/*
 * Shows a reward with its count and plays its departure when it is taken. The two Create functions
 * pick a template, place it under the given parent and set the count. TakeReward never moves the
 * view itself: it makes a copy on top, and FlyOff runs on that copy, which destroys itself at the
 * end.
 */
#include "game/events/battle_pass/page/battle_pass_reward_item.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/board/settings/item_settings.h"
#include "game/orders/views/view_helpers.h"

namespace game::events {

namespace {

constexpr std::string_view kFolder = "Scene/Screens/Events/BattlePassActivities/RewardItems";
constexpr float kItemScale = 0.7f;
constexpr Vec2 kRise{0, 150};
constexpr float kRiseTime = 0.5f;
constexpr float kFadeTime = 0.4f;
constexpr float kFadeDelay = 0.4f;

}  // namespace

REGISTER_CLASS(BattlePassSimpleRewardItem);
REGISTER_CLASS(BattlePassItemRewardItem);

void BattlePassRewardItem::Describe(Fields<BattlePassRewardItem>& fields) {
  fields.Required("_root", &BattlePassRewardItem::_root);
  fields.Required("_canvasGroup", &BattlePassRewardItem::_canvasGroup);
  fields.Required("_countText", &BattlePassRewardItem::_countText);
}

void BattlePassRewardItem::SetCount(int count) {
  _countText->SetText(fmt::format("x{}", count));
}

void BattlePassRewardItem::TakeReward(float delay) {
  const auto launchCopy = [this] {
    // Copied when the delay is over, not before, so the copy shows the view as it is at that
    // moment. It becomes a child of the view.
    const Ref<BattlePassRewardItem> copy = Instantiate(Ref(this), Node());
    copy->Node().SetLocalPosition(kZero);
    copy->FlyOff();
  };
  Tween::DelayedCall(this, delay, {this, launchCopy});
}

void BattlePassRewardItem::FlyOff() {
  // The main reward can be taken again while the last copy still flies, and that one must not be copied along.
  for (const Ref<BattlePassRewardItem>& inner : Node().GetAllInChildren<BattlePassRewardItem>()) {
    // The search also returns the copy itself, which has to survive.
    if (inner.Get() != this) Destroy(inner->Node());
  }
  Tween::MoveLocal(_root, _root->LocalPosition() + kRise, kRiseTime).Ease(Ease::OutQuart);
  // The fade ends at 0.4 + 0.4 = 0.8 s, after the rise of 0.5 s, so destroying the node does not
  // cut the movement short.
  Tween::Alpha(_canvasGroup, 0, kFadeTime).Delay(kFadeDelay).OnComplete({this, [this] { Destroy(Node()); }});
}

Ref<BattlePassRewardItem> BattlePassSimpleRewardItem::Create(const profile::RewardsSimpleSettings& settings,
                                                             Ref<SceneObject> parent) {
  const auto view = Assets::Instantiate<BattlePassSimpleRewardItem>(
      fmt::format("{}/{}RewardItem", kFolder, EnumName(settings.GetTypeReward())), parent);
  view->SetCount(settings.GetCount());
  return view;
}

void BattlePassItemRewardItem::Describe(Fields<BattlePassItemRewardItem>& fields) {
  fields.Base<BattlePassRewardItem>();
  fields.Required("_dummy", &BattlePassItemRewardItem::_dummy);
  // Optional because the picture is created in Init and the template need not hold one.
  fields.Optional("_item", &BattlePassItemRewardItem::_item);
}

Ref<BattlePassRewardItem> BattlePassItemRewardItem::Create(const profile::RewardItemSettings& settings,
                                                           Ref<SceneObject> parent) {
  const auto view = Assets::Instantiate<BattlePassItemRewardItem>(fmt::format("{}/ItemRewardItem", kFolder), parent);
  view->Init(settings);
  return view;
}

void BattlePassItemRewardItem::Init(const profile::RewardItemSettings& settings) {
  _item = orders::CreateItemPicture(settings.GetItemSettings()->GetSerializeData(), _dummy);
  _item->SetScale(kItemScale);
  _item->SetEnableOverrideSorting(false);
  SetCount(settings.GetCount());
}

void BattlePassItemRewardItem::WhenEnabled() {
  // Turned off again on each enabling, not only in Init. The view can be enabled before Init has
  // made the picture, hence the check.
  if (_item) _item->SetEnableOverrideSorting(false);
}

}  // namespace game::events
