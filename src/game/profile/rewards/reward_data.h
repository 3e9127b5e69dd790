#pragma once

#include "game/profile/rewards/type_reward.h"

namespace game::profile {

class Rewards;
class RewardsSimpleSettings;

// A kind of reward with its amount, as it is shown and paid.
class RewardData {
 public:
  RewardData(profile::TypeReward typeReward, int count) : _typeReward(typeReward), _count(count) {}
  explicit RewardData(const RewardsSimpleSettings& settings);

  profile::TypeReward TypeReward() const { return _typeReward; }
  int Count() const { return _count; }
  void SetCount(int value) { _count = value; }

 private:
  profile::TypeReward _typeReward;
  int _count;
};

// Several amounts that are paid together.
class RewardsData {
 public:
  RewardsData(TypeReward typeReward, int count) : _rewards{{typeReward, count}} {}
  // The pack's amounts, without its items.
  explicit RewardsData(const profile::Rewards& rewards);

  std::vector<RewardData>& Rewards() { return _rewards; }
  const std::vector<RewardData>& Rewards() const { return _rewards; }

 private:
  std::vector<RewardData> _rewards;
};

}  // namespace game::profile
