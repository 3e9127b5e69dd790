#pragma once

#include "engine/animation/tween.h"
#include "game/hud/rewards/reward_views.h"

namespace game::hud {

// The base of a pop-up that lists what a gift holds. A press anywhere else closes it.
class RewardsPopUp : public Component {
 public:
  static void Describe(Fields<RewardsPopUp>& fields);

  void Show(bool smoothly);
  void Hide(bool smoothly, Action onComplete = {});

 protected:
  // The views get that layer and order. `onDismiss` is called at the first press outside, and removes the pop-up.
  void Fill(const profile::Rewards& rewards, std::string_view layer, int order, Action onDismiss);

 private:
  void Tick() override;
  Ref<ChestReward::RewardItem> CreateItem(profile::TypeReward type);
  void KeepOnScreen();

  Ref<SceneObject> _root;

  Action _onDismiss;
  ChestReward::RewardViews _rewardItems;
  // In world units, when fully shown.
  Vec2 _sizePanel;
  bool _willBeRemove = false;
  Tween _scaleRootLtd;
};

}  // namespace game::hud
