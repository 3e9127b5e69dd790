#pragma once

#include "engine/animation/tween.h"
#include "game/hud/rewards/reward_views.h"

namespace game::castle {

class LocationProgressPanel;

// The pop-up that lists what a gift holds. A press anywhere else closes it.
class RewardsPanel : public Component {
 public:
  static void Describe(Fields<RewardsPanel>& fields);

  void Init(Ref<LocationProgressPanel> panel, Ref<profile::Rewards> rewards);
  void Show(bool smoothly);
  void Hide(bool smoothly, Action onComplete = {});

 private:
  void Tick() override;
  void BuildRewardItems(const profile::Rewards& rewards);
  Ref<hud::ChestReward::RewardItem> CreateItem(profile::TypeReward type);
  void KeepOnScreen();

  Ref<SceneObject> _root;

  Ref<LocationProgressPanel> _locationProgressPanel;
  hud::ChestReward::RewardViews _rewardItems;
  // In world units, when fully shown.
  Vec2 _sizePanel;
  bool _willBeRemove = false;
  Tween _scaleRootLtd;
};

}  // namespace game::castle
