#pragma once

#include "game/orders/data/special_task_settings.h"

namespace game::orders {

// The root of the orders' data: the persons, a configuration for each location, and the scripted orders. Lists keep
// the asset's order; names are looked up in lower case, and give none when they are unknown.
class TasksSettings : public Settings {
 public:
  // On the strip at once.
  static constexpr int MaxCountTask = 5;
  static constexpr int MaxCountItemInTaskTask = 3;
  // From this difficulty on an order is hard.
  static constexpr int MaxDifficultTask = 3;

  static void Describe(Fields<TasksSettings>& fields);
  static const TasksSettings& Instance();

  Ref<ConfigurationTaskSettings> GetConfigurationTaskSetting(int locationId) const;
  // Those of the player's location; empty when it has no configuration.
  std::vector<DifficultyTaskSettings> GetCurrentDifficultyTasks() const;

  const PersonList& GetPersonSettings() const { return _personSettings; }
  PersonList GetAvailablePersonSettings() const;
  Ref<PersonSettings> GetPersonsSettingsByPersonName(std::string_view personName) const;
  PersonList GetPersonsSettingsByGroupName(std::string_view groupName) const;

  const std::vector<Ref<SpecialTaskSettings>>& GetSpecialTaskSettings() const { return _specialTaskSettings; }
  std::vector<Ref<SpecialTaskSettings>> GetAvailableSpecialTasks() const;
  Ref<SpecialTaskSettings> GetSpecialTaskSettingsByName(std::string_view taskName) const;

 private:
  PersonList _personSettings;
  std::vector<Ref<ConfigurationTaskSettings>> _configurationTaskSetting;
  std::vector<Ref<SpecialTaskSettings>> _specialTaskSettings;
};

}  // namespace game::orders
