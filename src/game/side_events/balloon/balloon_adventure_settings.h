#pragma once

#include "game/profile/rewards/reward_settings.h"

namespace game::side_events {

// The rewards of the balloon's climb, one for each point, from the ground up.
class BalloonAdventureSettings : public Settings {
 public:
  static void Describe(Fields<BalloonAdventureSettings>& fields);

  const std::vector<Ref<profile::RewardSettings>>& GetRewardSettings() const { return _rewardSettings; }
  // None, after a report, for an index outside the list.
  Ref<profile::RewardSettings> GetRewardSettingByIndex(int index) const;

 private:
  std::vector<Ref<profile::RewardSettings>> _rewardSettings;
};

}  // namespace game::side_events
