#pragma once

#include "game/hud/rewards/reward_views.h"
#include "game/ui/sorted_view.h"

namespace game::tournaments {

// The contest's prize as a row of reward views: the whole of it, or one winner's share.
class JumpingContestTournamentRewardPanel : public ui::SortedView {
 public:
  static void Describe(Fields<JumpingContestTournamentRewardPanel>& fields);

  // Amounts are divided by `splitter`; items never are.
  void Init(const hud::ChestReward::RewardList& rewards, int splitter);
  void PlayTakeRewards(Action onComplete);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;

 private:
  Ref<hud::ChestReward::RewardItem> CreateItem(profile::TypeReward type);

  Ref<SceneObject> _root;
  hud::ChestReward::RewardViews _rewardItems;
};

}  // namespace game::tournaments
