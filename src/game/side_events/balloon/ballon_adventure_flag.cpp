/*
 * Shows one point of the track, keeping the marker's state apart from the reward's check mark. The
 * dialog can therefore fill markers as the balloon passes and play each reward's taking
 * separately.
 */
#include "game/side_events/balloon/ballon_adventure_flag.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/shell/settings/game_resources.h"
#include "game/side_events/balloon/balloon_adventure_reward_item.h"

namespace game::side_events {

REGISTER_CLASS(BallonAdventureFlag);

void BallonAdventureFlag::Describe(Fields<BallonAdventureFlag>& fields) {
  fields.Required("_indicator", &BallonAdventureFlag::_indicator);
  fields.Required("_number", &BallonAdventureFlag::_number);
  fields.Required("_dummyToReward", &BallonAdventureFlag::_dummyToReward);
}

void BallonAdventureFlag::Init(int point, Ref<profile::RewardSettings> rewardSettings) {
  _point = point;
  _number->SetText(std::to_string(point));
  _balloonAdventureRewardItem = BalloonAdventureRewardItem::Create(rewardSettings, _dummyToReward);
}

void BallonAdventureFlag::UpdateCompleteStateFlag(bool isCompleted, float delay) {
  // Set at once, so IsCompleted() already gives the new state while the sprite still waits for the
  // delay.
  _isCompleted = isCompleted;
  const auto show = [this] {
    _indicator->SetSprite(shell::GameResources::GetSpriteByName(_isCompleted ? "balloon_adventure_point_completed"
                                                                             : "balloon_adventure_point_uncompleted"));
  };
  // Drops an earlier wait, so that a repeated update leaves one pending sprite change.
  _delayLtd.Cancel();
  _delayLtd = Tween::DelayedCall(this, delay, {this, show});
}

void BallonAdventureFlag::UpdateStateReward(bool isCompleted) {
  if (isCompleted) {
    _balloonAdventureRewardItem->ShowChecker(false);
  } else {
    _balloonAdventureRewardItem->HideChecker(false);
  }
}

void BallonAdventureFlag::TakeReward(Action onComplete, float delay) {
  // The check mark comes after the taking animation, and only then does the caller go on, for
  // instance to unlock or close the dialog.
  const auto finish = [this, onComplete] {
    _balloonAdventureRewardItem->ShowChecker(true);
    onComplete();
  };
  _balloonAdventureRewardItem->PlayTakeRewardAnimation(delay, {this, finish});
}

}  // namespace game::side_events
