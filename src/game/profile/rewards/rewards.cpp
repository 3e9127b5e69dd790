/*
 * Grants a list entry by entry with the same arguments, so `shares` divides each amount
 * separately: 10 and 5 between two winners give 5 and 2.
 */
#include "game/profile/rewards/rewards.h"

#include "engine/core/class_registry.h"

namespace game::profile {

REGISTER_CLASS(Rewards);

void Rewards::Describe(Fields<Rewards>& fields) {
  fields.Optional("rewards", &Rewards::rewards);
}

void GrantRewards(const std::vector<Ref<RewardSettings>>& rewards, bool needUpdateLabels, int shares) {
  for (const Ref<RewardSettings>& reward : rewards) {
    if (reward) reward->Grant(needUpdateLabels, shares);
  }
}

}  // namespace game::profile
