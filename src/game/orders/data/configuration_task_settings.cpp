/*
 * Loads the order settings of a location and answers lookups on them. The two getters here meet
 * bad data in different ways: a coefficient falls back to a usable number, while an unknown
 * difficulty gives an empty result that the caller must check for.
 */
#include "game/orders/data/configuration_task_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/log.h"

namespace game::orders {

void TaskReward::Describe(Fields<TaskReward>& fields) {
  fields.Optional("ItemSettings", &TaskReward::ItemSettings);
  fields.Required("Probability", &TaskReward::Probability);
}

void DifficultyTaskSettings::Describe(Fields<DifficultyTaskSettings>& fields) {
  fields.Required("difficulty", &DifficultyTaskSettings::difficulty);
  fields.Required("minCostItem", &DifficultyTaskSettings::minCostItem);
  fields.Required("maxCostItem", &DifficultyTaskSettings::maxCostItem);
  fields.Required("minCountStar", &DifficultyTaskSettings::minCountStar);
  fields.Required("maxCountStar", &DifficultyTaskSettings::maxCountStar);
  fields.Optional("countInPool", &DifficultyTaskSettings::countInPool);
  fields.Optional("rewards", &DifficultyTaskSettings::rewards);
}

REGISTER_CLASS(ConfigurationTaskSettings);

void ConfigurationTaskSettings::Describe(Fields<ConfigurationTaskSettings>& fields) {
  fields.Required("_locationId", &ConfigurationTaskSettings::_locationId);
  fields.Required("_maxCountCollectedStar", &ConfigurationTaskSettings::_maxCountCollectedStar);
  fields.Optional("_dailyTaskCoefficient", &ConfigurationTaskSettings::_dailyTaskCoefficient);
  fields.Required("_difficultyTasks", &ConfigurationTaskSettings::_difficultyTasks);
}

// A zero or negative coefficient is reported and replaced by 1, which leaves a star target as it
// is: 40 stays 40 instead of dropping to 0.
float ConfigurationTaskSettings::GetDailyTaskCoefficient() const {
  if (_dailyTaskCoefficient > 0) return _dailyTaskCoefficient;
  constexpr std::string_view kFault = "dailyTaskCoefficient <= 0";
  shell::Log::Assert(kFault);
  shell::Log::MessageBox(kFault);
  return 1;
}

// Rows are searched in order, so the first wins if two share a difficulty. The caller gets a copy,
// and may change it without touching the settings.
std::optional<DifficultyTaskSettings> ConfigurationTaskSettings::GetDifficultyTask(int difficulty) const {
  for (const DifficultyTaskSettings& entry : _difficultyTasks) {
    if (entry.difficulty == difficulty) return entry.Clone();
  }
  shell::Log::Assert();
  return std::nullopt;
}

}  // namespace game::orders
