/*
 * Builds the views of one side's rewards from the level's settings and animates the marks over
 * them. The chain item calls in with the state to show, and each mark has its own tween handle, so
 * the checker, lock and take marker move independently. Clicks go the other way: a press on the
 * button is handed to the chain item, which decides what happens. Init has to come first, since
 * both the rewards and the clicks go through the stored chain item.
 */
#include "game/events/battle_pass/page/chain_reward_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/events/battle_pass/battle_pass_settings.h"
#include "game/events/battle_pass/page/battle_pass_reward_item.h"
#include "game/events/battle_pass/page/chain_item.h"
#include "game/ui/animation/transition.h"

namespace game::events {

namespace Chain {
namespace {

// The container's own decorations come first.
constexpr int kRewardSiblingIndex = 2;
constexpr float kTimeBetweenRewards = 0.1f;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 0.2f;

}  // namespace

REGISTER_CLASS_AS(RewardItem, "Chain.RewardItem");

void RewardItem::Describe(Fields<RewardItem>& fields) {
  fields.Optional("_isFree", &RewardItem::_isFree);
  fields.Required("_button", &RewardItem::_button);
  fields.Required("_checker", &RewardItem::_checker);
  fields.Required("_takeMarker", &RewardItem::_takeMarker);
  fields.Required("_takeMarkerLabel", &RewardItem::_takeMarkerLabel);
  fields.Optional("_lock", &RewardItem::_lock);
  fields.Required("_rewardsContainer", &RewardItem::_rewardsContainer);
}

void RewardItem::Init(Ref<ChainItem> chainItem) {
  _chainItem = chainItem;
  ListenTo(_button);
  BuildRewardItems();
}

void RewardItem::BuildRewardItems() {
  const auto add = [this](Ref<BattlePassRewardItem> view) {
    // Views are inserted at one fixed index, so a later one lands before those already there,
    // while _rewardItems keeps the order of the settings.
    view->Node().SetSiblingIndex(kRewardSiblingIndex);
    _rewardItems.push_back(view);
  };
  for (const BattlePassChainRewardsSettings& entry : _chainItem->BattlePassChainSettings()->GetRewards(_isFree)) {
    for (const auto& item : entry.GetRewardItemSettings())
      add(BattlePassItemRewardItem::Create(*item, _rewardsContainer));
    for (const auto& amount : entry.GetRewardsSimpleSettings())
      add(BattlePassSimpleRewardItem::Create(*amount, _rewardsContainer));
  }
}

void RewardItem::UpdateChecker(bool isShown, bool smoothly, float time, float delay) {
  ui::Pop(isShown, smoothly, time, delay).Scale(_checkerLtd, _checker, isShown ? kOne : kZero);
}

void RewardItem::UpdateLock(bool isShown, bool smoothly, float time, float delay) {
  // The lock is an optional field, so a side laid out without one has nothing to animate.
  if (!_lock) return;
  ui::Pop(isShown, smoothly, time, delay).Scale(_lockLtd, _lock, isShown ? kOne : kZero);
}

void RewardItem::UpdateTakeMarker(bool isShown, bool smoothly, float time, float delay) {
  ui::Pop(isShown, smoothly, time, delay).ScaleX(_takeMarkerLtd, _takeMarker, isShown ? 1 : 0);
}

void RewardItem::PlayTakeRewardAnimation() {
  float delay = 0;
  for (const Ref<BattlePassRewardItem>& view : _rewardItems) {
    // The rewards leave one after another in the order of _rewardItems: the first at 0 s, the
    // second at 0.1 s, the third at 0.2 s.
    view->TakeReward(delay);
    delay += kTimeBetweenRewards;
  }
}

void RewardItem::PlayTakeAnimations(float delay, Action onComplete) {
  Tween::Scale(_takeMarkerLabel, kPulseScale, kPulseTime).Delay(delay).PingPong(1).OnComplete(onComplete);
}

bool RewardItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The tests run left to right, so the chain item hears of a click only after the base has
  // accepted it and it proves to be on this button. Its answer becomes the result.
  return Interactable::GameObjectClickHandler(selectedObj) && IsPressed(selectedObj, _button) &&
         _chainItem->OnClickRewardItem(*this);
}

}  // namespace Chain

}  // namespace game::events
