#include "game/profile/rewards/reward_settings.h"

#include "engine/core/class_registry.h"
#include "game/profile/rewards/reward_data.h"
#include "game/profile/user.h"

namespace game::profile {

REGISTER_CLASS(RewardsSimpleSettings);

void RewardSettings::Describe(Fields<RewardSettings>& fields) { fields.Optional("_count", &RewardSettings::_count); }

void RewardsSimpleSettings::Describe(Fields<RewardsSimpleSettings>& fields) {
  fields.Base<RewardSettings>();
  fields.Required("_typeSimpleReward", &RewardsSimpleSettings::_typeSimpleReward);
}

void RewardsSimpleSettings::Grant() const { Player().ApplyReward(RewardData(*this), true); }

}  // namespace game::profile
