/*
 * Reads a hub's stacks, stack size and rest from its asset, and writes the record with which a new
 * hub starts.
 */
#include "game/board/settings/creation_hub_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using shell::DictionaryExtensions::AddOrOverwrite;

REGISTER_CLASS(CreationHubSettings);

void CreationHubSettings::Describe(Fields<CreationHubSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Optional("_health", &CreationHubSettings::_health);
  fields.Required("_spawnedItems", &CreationHubSettings::_spawnedItems);
  fields.Required("_stackSize", &CreationHubSettings::_stackSize);
  fields.Optional("_coolDownTime", &CreationHubSettings::_coolDownTime);
}

shell::Record CreationHubSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  AddOrOverwrite(record, "health", _health);
  AddOrOverwrite(record, "stackSize", _stackSize);
  // A new hub is not resting, so its record starts at zero. The configured _coolDownTime is the
  // length of a later rest and is read from the settings.
  AddOrOverwrite(record, "coolDownTime", 0);
  return record;
}

}  // namespace game::board
