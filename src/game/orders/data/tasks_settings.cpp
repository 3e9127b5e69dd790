/*
 * Binds the orders' asset to three lists and answers questions about them. The lookups walk a list
 * from the front and return the first match or null. The filters erase from a copy, so the asset's
 * own list stays whole, and they ask for availability or compatibility anew at each call.
 */
#include "game/orders/data/tasks_settings.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"

namespace game::orders {

REGISTER_CLASS(TasksSettings);

void TasksSettings::Describe(Fields<TasksSettings>& fields) {
  fields.Required("_personSettings", &TasksSettings::_personSettings);
  fields.Required("_configurationTaskSetting", &TasksSettings::_configurationTaskSetting);
  fields.Required("_specialTaskSettings", &TasksSettings::_specialTaskSettings);
}

const TasksSettings& TasksSettings::Instance() {
  return *Assets::Load<TasksSettings>("Scene/Screens/Game/Events/Tasks/TasksSettings");
}

Ref<ConfigurationTaskSettings> TasksSettings::GetConfigurationTaskSetting(int locationId) const {
  for (const Ref<ConfigurationTaskSettings>& configuration : _configurationTaskSetting) {
    if (configuration->GetLocationId() == locationId) return configuration;
  }
  return nullptr;
}

std::vector<DifficultyTaskSettings> TasksSettings::GetCurrentDifficultyTasks() const {
  const Ref<ConfigurationTaskSettings> configuration = GetConfigurationTaskSetting(Player().GetCurrentLocationId());
  // A location without a configuration gives an empty list, from which the difficulty pool can
  // build no deck, so it deals no difficulty.
  return configuration ? configuration->GetDifficultyTasks() : std::vector<DifficultyTaskSettings>();
}

PersonList TasksSettings::GetAvailablePersonSettings() const {
  PersonList persons = _personSettings;
  std::erase_if(persons, [](const Ref<PersonSettings>& person) { return !person->IsAvailable(); });
  return persons;
}

// Finds persons who are not available at the moment too, which scripted orders depend on. The
// comparison is exact, so the name must come in lower case.
Ref<PersonSettings> TasksSettings::GetPersonsSettingsByPersonName(std::string_view personName) const {
  for (const Ref<PersonSettings>& person : _personSettings) {
    if (person->GetPersonName() == personName) return person;
  }
  return nullptr;
}

PersonList TasksSettings::GetPersonsSettingsByGroupName(std::string_view groupName) const {
  PersonList persons = _personSettings;
  std::erase_if(persons, [&](const Ref<PersonSettings>& person) { return !person->IsCompatibleWith(groupName); });
  return persons;
}

std::vector<Ref<SpecialTaskSettings>> TasksSettings::GetAvailableSpecialTasks() const {
  std::vector<Ref<SpecialTaskSettings>> tasks = _specialTaskSettings;
  // Erasing keeps the order of the rest. The generator tries the scripts in that order, so the
  // asset's order decides which of them get the last free places.
  std::erase_if(tasks, [](const Ref<SpecialTaskSettings>& task) { return !task->IsAvailable(); });
  return tasks;
}

Ref<SpecialTaskSettings> TasksSettings::GetSpecialTaskSettingsByName(std::string_view taskName) const {
  for (const Ref<SpecialTaskSettings>& task : _specialTaskSettings) {
    if (task->GetTaskName() == taskName) return task;
  }
  return nullptr;
}

}  // namespace game::orders
