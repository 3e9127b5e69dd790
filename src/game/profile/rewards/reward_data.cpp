/*
 * Turns configured rewards into plain pairs of kind and amount, in the pack's order; two entries
 * of one kind stay two pairs.
 */
#include "game/profile/rewards/reward_data.h"

#include "game/profile/rewards/rewards.h"

namespace game::profile {

RewardData::RewardData(const RewardsSimpleSettings& settings)
    : RewardData(settings.GetTypeReward(), settings.GetCount()) {}

RewardsData::RewardsData(const profile::Rewards& rewards) {
  for (const Ref<RewardSettings>& entry : rewards.rewards) {
    if (const auto simple = entry.As<RewardsSimpleSettings>()) _rewards.emplace_back(*simple);
  }
}

}  // namespace game::profile
