/*
 * Binds the update gift's level, flag name and rewards to the data, all of them required, and
 * loads the asset on request.
 */
#include "game/shell/settings/update_settings.h"

#include "engine/core/class_registry.h"
#include "game/profile/rewards/reward_settings.h"
#include "game/shell/settings/required_settings.h"

namespace game::shell {

REGISTER_CLASS(UpdateSettings);

void UpdateSettings::Describe(Fields<UpdateSettings>& fields) {
  fields.Required("_userLevel", &UpdateSettings::_userLevel);
  // This string is the key in the asset, so it can only change together with the data.
  fields.Required("_falgName", &UpdateSettings::_falgName);
  fields.Required("_rewards", &UpdateSettings::_rewards);
}

const UpdateSettings& UpdateSettings::Instance() {
  return LoadRequiredSettings<UpdateSettings>("Data/UpdateSettings");
}

}  // namespace game::shell
