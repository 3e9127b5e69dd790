#pragma once

#include "engine/assets/assets.h"
#include "game/profile/rewards/reward_settings.h"

namespace game::events {

// One bundle of a treasury reward. Unlike elsewhere, an item is paid as many times as its count says.
class TreasuryChainRewardsSettings {
 public:
  static void Describe(Fields<TreasuryChainRewardsSettings>& fields);

  const std::vector<Ref<profile::RewardItemSettings>>& GetRewardItemSettings() const { return _rewardItemSettings; }
  const std::vector<Ref<profile::RewardsSimpleSettings>>& GetRewardsSimpleSettings() const {
    return _rewardsSimpleSettings;
  }

 private:
  std::vector<Ref<profile::RewardItemSettings>> _rewardItemSettings;
  std::vector<Ref<profile::RewardsSimpleSettings>> _rewardsSimpleSettings;
};

using TreasuryRewards = std::vector<TreasuryChainRewardsSettings>;

// The two sides of one row of the treasury.
class TreasuryChainSettings : public Settings {
 public:
  static void Describe(Fields<TreasuryChainSettings>& fields);

  const TreasuryRewards& GetFreeRewards() const { return freeRewards; }
  const TreasuryRewards& GetPaidRewards() const { return paidRewards; }

  TreasuryRewards freeRewards;
  TreasuryRewards paidRewards;
};

// The rows of the treasury, which all merge activities share. The first belongs to an activity's third chain.
class TreasurySettings : public Settings {
 public:
  static void Describe(Fields<TreasurySettings>& fields);

  const std::vector<Ref<TreasuryChainSettings>>& GetChains() const { return _chains; }
  int GetChainId(Ref<TreasuryChainSettings> chain) const;
  Ref<TreasuryChainSettings> GetChainById(int id) const;

 private:
  std::vector<Ref<TreasuryChainSettings>> _chains;
};

// A treasury reward that names no item stands for the starting item of whichever activity is running.
Ref<board::ItemSettings> GetTreasuryItem(const profile::RewardItemSettings& reward,
                                         Ref<board::ItemSettings> activityItem);

}  // namespace game::events
