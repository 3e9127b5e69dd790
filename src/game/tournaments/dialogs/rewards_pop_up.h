#pragma once

#include "engine/animation/tween.h"
#include "game/hud/rewards/reward_views.h"
#include "game/ui/sorted_view.h"

namespace game::tournaments {

// The bubble that lists what a tournament's chest holds. A press anywhere else takes it away.
class RewardsPopUp : public ui::SortedView {
 public:
  static void Describe(Fields<RewardsPopUp>& fields);

  // Fills it and pops it up. Give it its layer and order first.
  void Open(const hud::ChestReward::RewardList& rewards, int viewsOrder);
  // It shrinks, and is then destroyed.
  void Remove();

 private:
  void Tick() override;
  Ref<hud::ChestReward::RewardItem> CreateItem(profile::TypeReward type);

  Ref<SceneObject> _root;
  hud::ChestReward::RewardViews _rewardItems;
  // In the world, at its full size.
  Vec2 _sizePanel;
  bool _willBeRemove = false;
  Tween _scaleRootLtd;
};

class KnightsTournamentRewardsPanel : public RewardsPopUp {};
class ArchersTournamentRewardPanel : public RewardsPopUp {};

}  // namespace game::tournaments
