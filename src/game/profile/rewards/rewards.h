#pragma once

#include "game/profile/rewards/reward_settings.h"

namespace game::profile {

// A pack of rewards, written in place in other settings.
class Rewards : public Settings {
 public:
  static void Describe(Fields<Rewards>& fields);

  // In the order of showing and granting. An entry may be empty.
  std::vector<Ref<RewardSettings>> rewards;
};

// Grants each entry that is not empty, in order, as `RewardSettings::Grant` does.
void GrantRewards(const std::vector<Ref<RewardSettings>>& rewards, bool needUpdateLabels = true, int shares = 1);

}  // namespace game::profile
