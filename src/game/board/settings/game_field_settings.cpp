/*
 * Turns a board's starting layout into record texts. Each row takes the record of its item's
 * settings and adds its place and covers to it, and the board then gives these texts row by row.
 */
#include "game/board/settings/game_field_settings.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using shell::DictionaryExtensions::AddOrOverwrite;

void CellSettings::Describe(Fields<CellSettings>& fields) {
  fields.Required("_coordinates", &CellSettings::_coordinates);
  fields.Required("_itemSettings", &CellSettings::_itemSettings);
  fields.Optional("_isLockedWeb", &CellSettings::_isLockedWeb);
  fields.Optional("_inBox", &CellSettings::_inBox);
}

shell::Record CellSettings::GetSerializeData() const {
  // The call is virtual, so the numbers of the item's own kind, such as a chest's health, come
  // along. The row must have item settings, as they are used unchecked.
  shell::Record record = _itemSettings->GetSerializeData();
  AddOrOverwrite(record, "coordinates", _coordinates.Serialize());
  AddOrOverwrite(record, "isLockedWeb", _isLockedWeb);
  AddOrOverwrite(record, "inBox", _inBox);
  return record;
}

std::string CellSettings::Serialize() const {
  return shell::DictionaryExtensions::Serialize(GetSerializeData());
}

REGISTER_CLASS(GameFieldSettings);

void GameFieldSettings::Describe(Fields<GameFieldSettings>& fields) {
  fields.Required("_items", &GameFieldSettings::_items);
  fields.Required("_widthField", &GameFieldSettings::_widthField);
  fields.Required("_heightField", &GameFieldSettings::_heightField);
}

std::vector<std::string> GameFieldSettings::GetItemsData() const {
  std::vector<std::string> records;
  // The order of the rows is kept, because the items are created in it.
  for (const CellSettings& cell : _items) records.push_back(cell.Serialize());
  return records;
}

}  // namespace game::board
