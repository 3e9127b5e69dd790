/*
 * Reads a chest's numbers from its asset and writes the ones a new chest starts with into its
 * record. What the chest can give, and how it is picked, stays in the settings and is not
 * recorded.
 */
#include "game/board/settings/chest_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using shell::DictionaryExtensions::AddOrOverwrite;

REGISTER_CLASS(CasketSettings);
REGISTER_CLASS(ChestSettings);

void ChestSettings::Describe(Fields<ChestSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Optional("_timeToOpen", &ChestSettings::_timeToOpen);
  fields.Optional("_health", &ChestSettings::_health);
  fields.Required("_spawnedItems", &ChestSettings::_spawnedItems);
  fields.Optional("_enableProbability", &ChestSettings::_enableProbability);
}

shell::Record ChestSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  AddOrOverwrite(record, "health", _health);
  // A new chest has its whole wait ahead of it, so the full time is what is left.
  AddOrOverwrite(record, "leftTimeToOpening", _timeToOpen);
  return record;
}

}  // namespace game::board
