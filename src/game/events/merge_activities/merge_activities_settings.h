#pragma once

#include "engine/assets/assets.h"
#include "game/prelude.h"
#include "game/profile/rewards/rewards.h"

namespace engine {
class Sprite;
}
namespace game::board {
class ItemSettings;
}

namespace game::events {

namespace MergeActivities {

// What an order of some difficulty adds to the activity's box.
struct ItemSettings {
  static void Describe(Fields<ItemSettings>& fields);

  int taskDifficulty = 0;
  Ref<board::ItemSettings> itemSettings;
  int count = 0;
};

}  // namespace MergeActivities

// One slot of an activity: an item to create, and what that pays. It is known by its place in the list.
class ChainData : public Settings {
 public:
  static void Describe(Fields<ChainData>& fields);

  const std::vector<Ref<profile::RewardItemSettings>>& GetRewardItemSettings() const { return _rewardItemSettings; }
  const std::vector<Ref<profile::RewardsSimpleSettings>>& GetRewardsSimpleSettings() const {
    return _rewardsSimpleSettings;
  }
  // The items, and then the rest.
  std::vector<Ref<profile::RewardSettings>> GetRewards() const;

  Ref<Sprite> targetItemDummySprite;
  Ref<board::ItemSettings> targetItem;
  // The reward costs an advertisement.
  bool isAdvertising = false;
  // For the festival: the stage from which it counts, and whether creating the target opens the next stage.
  int availableAfterStage = -1;
  bool isTransition = false;

 private:
  std::vector<Ref<profile::RewardItemSettings>> _rewardItemSettings;
  std::vector<Ref<profile::RewardsSimpleSettings>> _rewardsSimpleSettings;
};

struct AdditionalRewardItem {
  static void Describe(Fields<AdditionalRewardItem>& fields);

  // A weight. The bag holds that many copies and is saved, so keep it small.
  int probability = 0;
  Ref<profile::RewardItemSettings> rewardItemSettings;
};

// For every so much energy spent, one of these items goes into the activity's box.
struct AdditionalReward {
  static void Describe(Fields<AdditionalReward>& fields);

  int needToSpendEnergy = 0;
  std::vector<AdditionalRewardItem> additionalRewardItems;
};

// The rules of one merge activity: where its items come from, and what its slots and its album pay.
class MergeActivitiesSettings : public Settings {
 public:
  static void Describe(Fields<MergeActivitiesSettings>& fields);

  const std::vector<MergeActivities::ItemSettings>& GetItems() const { return _items; }
  std::vector<MergeActivities::ItemSettings> GetItemSettingsByDifficulty(int difficulty) const;
  const std::vector<Ref<ChainData>>& GetChains() const { return _chains; }
  // -1 for a chain of another activity.
  int GetChainId(Ref<ChainData> chain) const;
  const AdditionalReward& GetAdditionalReward() const { return _additionalReward; }

  Ref<profile::RewardSettings> GetStickersRewardForMainGroup() const { return _stickersRewardForMainGroup; }
  Ref<profile::RewardSettings> GetStickersRewardForBonusGroup() const { return _stickersRewardForBonusGroup; }
  Ref<profile::RewardSettings> GetStickersRewardForAllGroup() const { return _stickersRewardForAllGroup; }

  // Both in lower case. The first are the groups whose items belong to the main board.
  const std::vector<std::string>& GetMergeGroupForMainGameField() const { return _mergeGroupForMainGameField; }
  const std::vector<std::string>& GetMergeGroupForForceMerge() const { return _mergeGroupForForceMerge; }
  bool IsForMainGameField(std::string_view groupName) const;

 private:
  void WhenLoaded() override;

  std::vector<MergeActivities::ItemSettings> _items;
  std::vector<Ref<ChainData>> _chains;
  AdditionalReward _additionalReward;
  Ref<profile::RewardSettings> _stickersRewardForMainGroup;
  Ref<profile::RewardSettings> _stickersRewardForBonusGroup;
  Ref<profile::RewardSettings> _stickersRewardForAllGroup;
  std::vector<std::string> _mergeGroupForMainGameField;
  std::vector<std::string> _mergeGroupForForceMerge;
};

}  // namespace game::events
