/*
 * Finds a daily task's settings by folder and name, and gives both kinds of settings a lower-case
 * name taken from their asset.
 */
#include "game/orders/data/daily_task_settings.h"

#include <fmt/core.h>

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"

namespace game::orders {

REGISTER_CLASS(DailyTaskSettings);

void DailyTaskSettings::Describe(Fields<DailyTaskSettings>& fields) {
  fields.Required("_countStar", &DailyTaskSettings::_countStar);
  fields.Required("_rewardSettings", &DailyTaskSettings::_rewardSettings);
}

// The flag changes nothing but the folder, so one name can stand for a different task in each.
Ref<DailyTaskSettings> DailyTaskSettings::Load(std::string_view nameTask, bool isAdditional) {
  return Assets::Load<DailyTaskSettings>(fmt::format("{}/{}", isAdditional ? kAdditionalFolder : kFolder, nameTask));
}

// Worked out from the asset's name on each call, so renaming the asset changes the name that a
// saved task has to match.
std::string DailyTaskSettings::GetName() const {
  return AsciiLower(AssetName());
}

REGISTER_CLASS(DailyTasksFinalRewardSettings);

void DailyTasksFinalRewardSettings::Describe(Fields<DailyTasksFinalRewardSettings>& fields) {
  fields.Required("_rewardSettings", &DailyTasksFinalRewardSettings::_rewardSettings);
}

std::string DailyTasksFinalRewardSettings::GetName() const {
  return AsciiLower(AssetName());
}

}  // namespace game::orders
