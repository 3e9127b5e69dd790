/*
 * Makes the view of a reward and plays its check mark and its taking. `Create` picks a template by
 * the kind of reward, fills it in and only then stores the reward and sets the common look.
 * `PlayTakeRewardAnimation` waits, calls the `OnTakeStarted` hook of the kind, and uses `Create`
 * again for a copy that floats away and destroys itself, while the original stays.
 */
#include "game/side_events/balloon/balloon_adventure_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "game/board/items/item.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

constexpr float kCheckerTime = 0.3f;
constexpr float kRiseHeight = 150;
constexpr float kRiseTime = 0.5f;
// The fade runs from 0.4 to 0.8 seconds and the rise ends at 0.5, so the copy is still rising when
// it begins to fade.
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeTime = 0.4f;

// The kind is part of the template's name, so "Item" leads to "BalloonAdventureItemRewardItem".
// For amounts it is the name of the enum value, and renaming one means renaming its template.
std::string PathOf(std::string_view kind) {
  return "Dialogs/BalloonAdventure/Rewards/BalloonAdventure" + std::string(kind) + "RewardItem";
}

}  // namespace

void BalloonAdventureRewardItem::Describe(Fields<BalloonAdventureRewardItem>& fields) {
  fields.Required("_root", &BalloonAdventureRewardItem::_root);
  fields.Required("_canvasGroup", &BalloonAdventureRewardItem::_canvasGroup);
  fields.Required("_checker", &BalloonAdventureRewardItem::_checker);
}

Ref<BalloonAdventureRewardItem> BalloonAdventureRewardItem::Create(Ref<profile::RewardSettings> reward,
                                                                   Ref<SceneObject> parent) {
  Ref<BalloonAdventureRewardItem> view;
  if (const auto amount = reward.As<profile::RewardsSimpleSettings>()) {
    const auto simple =
        Assets::Instantiate<BalloonAdventureSimpleRewardItem>(PathOf(EnumName(amount->GetTypeReward())), parent);
    simple->SetCount(amount->GetCount());
    view = simple;
  } else {
    // Every reward that is not a simple amount is taken for a board item.
    const auto item = Assets::Instantiate<BalloonAdventureItemRewardItem>(PathOf("Item"), parent);
    item->BuildItem(*reward.As<profile::RewardItemSettings>());
    view = item;
  }
  view->_reward = reward;
  // Has to follow `BuildItem`, since the override works on the picture made there.
  view->DisableCanvas();
  view->HideChecker(false);
  return view;
}

void BalloonAdventureRewardItem::ShowChecker(bool smoothly) {
  ui::Pop(true, smoothly, kCheckerTime).Scale(_checkerLtd, _checker, kOne);
}

void BalloonAdventureRewardItem::HideChecker(bool smoothly) {
  ui::Pop(false, smoothly, kCheckerTime).Scale(_checkerLtd, _checker, kZero);
}

void BalloonAdventureRewardItem::PlayTakeRewardAnimation(float delay, Action onComplete) {
  const auto start = [this, onComplete] {
    OnTakeStarted();
    shell::PlayCue("buy_crystal");
    // The copy is made only now, from the same reward and under this node, so it starts out where
    // the original is.
    Create(_reward, Node())->FloatAway(onComplete);
  };
  // A second call during the delay replaces the first, so two copies don't rise for one reward.
  _takeRewardDelayLtd.Cancel();
  _takeRewardDelayLtd = Tween::DelayedCall(this, delay, {this, start});
}

void BalloonAdventureRewardItem::FloatAway(Action onComplete) {
  // Hung on the fade, which ends last, at 0.8 seconds. A rise made longer than that would be cut
  // short by the destruction of its node.
  const auto finish = [this, onComplete] {
    Destroy(Node());
    onComplete();
  };
  Tween::MoveLocalY(_root, _root->LocalPosition().y + kRiseHeight, kRiseTime).Ease(Ease::OutQuart);
  Tween::Alpha(_canvasGroup, 0, kFadeTime).Delay(kFadeDelay).OnComplete({this, finish});
}

// ---- Amounts

REGISTER_CLASS(BalloonAdventureSimpleRewardItem);

void BalloonAdventureSimpleRewardItem::Describe(Fields<BalloonAdventureSimpleRewardItem>& fields) {
  fields.Base<BalloonAdventureRewardItem>();
  fields.Required("_countText", &BalloonAdventureSimpleRewardItem::_countText);
}

void BalloonAdventureSimpleRewardItem::SetCount(int count) {
  _countText->SetText(std::to_string(count));
}

void BalloonAdventureSimpleRewardItem::OnTakeStarted() {
  // Both counters are told, whatever the kind of the amount.
  Player().WasChangeCrystalsCount(true);
  Player().WasChangeEnergyCount(true);
}

// ---- Board items

REGISTER_CLASS(BalloonAdventureItemRewardItem);

void BalloonAdventureItemRewardItem::Describe(Fields<BalloonAdventureItemRewardItem>& fields) {
  fields.Base<BalloonAdventureRewardItem>();
  fields.Required("_dummy", &BalloonAdventureItemRewardItem::_dummy);
}

void BalloonAdventureItemRewardItem::BuildItem(const profile::RewardItemSettings& rewardItemSettings) {
  _item = orders::CreateItemPicture(rewardItemSettings.GetItemSettings()->GetSerializeData(), _dummy);
}

void BalloonAdventureItemRewardItem::DisableCanvas() {
  // Without a picture there is no sorting to change.
  if (_item) _item->SetEnableOverrideSorting(false);
}

}  // namespace game::side_events
