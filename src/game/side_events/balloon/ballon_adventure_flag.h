#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace game::profile {
class RewardSettings;
}

namespace game::side_events {

class BalloonAdventureRewardItem;

// One point of the balloon's track: a numbered marker, and the reward beside it.
class BallonAdventureFlag : public Component {
 public:
  static void Describe(Fields<BallonAdventureFlag>& fields);

  void Init(int point, Ref<profile::RewardSettings> rewardSettings);
  // From 1.
  int Point() const { return _point; }
  bool IsCompleted() const { return _isCompleted; }

  // The marker follows after the delay.
  void UpdateCompleteStateFlag(bool isCompleted, float delay);
  // Sets the reward's check mark at once.
  void UpdateStateReward(bool isCompleted);
  // Only shows the taking; the adventure has paid already.
  void TakeReward(Action onComplete, float delay);

 private:
  Ref<Image> _indicator;
  Ref<Text> _number;
  Ref<SceneObject> _dummyToReward;

  Ref<BalloonAdventureRewardItem> _balloonAdventureRewardItem;
  int _point = 0;
  bool _isCompleted = false;
  Tween _delayLtd;
};

}  // namespace game::side_events
