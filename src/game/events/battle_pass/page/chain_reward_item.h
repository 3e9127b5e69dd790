#pragma once

#include "engine/animation/tween.h"
#include "game/ui/interactable.h"

namespace game::events {

class BattlePassRewardItem;

namespace Chain {

class ChainItem;

// The free or the golden side of a level: a button with its rewards, and the marks for "take", "taken" and "locked".
class RewardItem : public ui::Interactable {
 public:
  static void Describe(Fields<RewardItem>& fields);

  void Init(Ref<ChainItem> chainItem);
  bool IsFree() const { return _isFree; }
  Ref<engine::Button> Button() const { return _button; }

  void UpdateChecker(bool isShown, bool smoothly, float time, float delay);
  void UpdateLock(bool isShown, bool smoothly, float time, float delay);
  void UpdateTakeMarker(bool isShown, bool smoothly, float time, float delay);
  void PlayTakeRewardAnimation();
  // One pulse of the take marker's label.
  void PlayTakeAnimations(float delay, Action onComplete);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void BuildRewardItems();

  bool _isFree = true;
  Ref<engine::Button> _button;
  Ref<SceneObject> _checker;
  Ref<SceneObject> _takeMarker;
  Ref<SceneObject> _takeMarkerLabel;
  Ref<SceneObject> _lock;
  Ref<SceneObject> _rewardsContainer;
  Ref<ChainItem> _chainItem;
  std::vector<Ref<BattlePassRewardItem>> _rewardItems;
  Tween _checkerLtd;
  Tween _lockLtd;
  Tween _takeMarkerLtd;
};

}  // namespace Chain

}  // namespace game::events
