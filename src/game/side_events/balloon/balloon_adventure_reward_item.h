#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}
namespace game::profile {
class RewardItemSettings;
class RewardSettings;
class RewardsSimpleSettings;
}  // namespace game::profile

namespace game::side_events {

// The reward beside a point of the balloon's track. When it is taken, a copy of it floats up and fades.
class BalloonAdventureRewardItem : public Component {
 public:
  static void Describe(Fields<BalloonAdventureRewardItem>& fields);
  // The view that suits the reward, from its template.
  static Ref<BalloonAdventureRewardItem> Create(Ref<profile::RewardSettings> reward, Ref<SceneObject> parent);

  void ShowChecker(bool smoothly);
  void HideChecker(bool smoothly);
  void PlayTakeRewardAnimation(float delay, Action onComplete);

 private:
  // Makes it draw in its place in the dialog.
  virtual void DisableCanvas() {}
  // When the reward starts to float away.
  virtual void OnTakeStarted() {}
  void FloatAway(Action onComplete);

  Ref<SceneObject> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _checker;

  Ref<profile::RewardSettings> _reward;
  Tween _checkerLtd;
  Tween _takeRewardDelayLtd;
};

// Crystals, energy or stars.
class BalloonAdventureSimpleRewardItem : public BalloonAdventureRewardItem {
 public:
  static void Describe(Fields<BalloonAdventureSimpleRewardItem>& fields);

  void SetCount(int count);

 private:
  // The counters catch up with the amount, which was paid without moving them.
  void OnTakeStarted() override;

  Ref<Text> _countText;
};

// A board item.
class BalloonAdventureItemRewardItem : public BalloonAdventureRewardItem {
 public:
  static void Describe(Fields<BalloonAdventureItemRewardItem>& fields);

  void BuildItem(const profile::RewardItemSettings& rewardItemSettings);

 private:
  void DisableCanvas() override;

  Ref<SceneObject> _dummy;
  Ref<board::Item> _item;
};

}  // namespace game::side_events
