/*
 * Holds what all board items share: their names and kind as read from an asset, written to a
 * record and parsed back from one. Subclasses extend GetSerializeData with their own numbers,
 * while parsing here yields only the names, by which the settings can then be looked up.
 */
#include "game/board/settings/item_settings.h"

#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using namespace shell::DictionaryExtensions;

void ItemSize::Describe(Fields<ItemSize>& fields) {
  fields.Required("x", &ItemSize::x);
  fields.Required("y", &ItemSize::y);
}

REGISTER_CLASS(ItemSettings);

void ItemSettings::Describe(Fields<ItemSettings>& fields) {
  fields.Required("_typeItem", &ItemSettings::_typeItem);
  fields.Required("_groupName", &ItemSettings::_groupName);
  fields.Required("_settingName", &ItemSettings::_settingName);
  fields.Required("_itemName", &ItemSettings::_itemName);
  fields.Optional("_titleTextId", &ItemSettings::_titleTextId).CheckedAs("text");
}

void ItemSettings::WhenLoaded() {
  // Going through pointers changes the fields themselves, not copies.
  for (std::string* name : {&_groupName, &_settingName, &_itemName}) *name = AsciiLower(*name);
}

std::optional<ItemNames> ItemSettings::ParseItemData(std::string_view recordText) {
  const shell::Record record = Deserialize(recordText);
  ItemNames names;
  std::string kind;
  if (!TryGetStringValue(record, "typeItem", kind) || !TryGetStringValue(record, "settingName", names.settingName) ||
      !TryGetStringValue(record, "groupName", names.groupName) ||
      !TryGetStringValue(record, "itemName", names.itemName)) {
    return std::nullopt;
  }
  for (const TypeItem type : EnumValues<TypeItem>()) {
    // Both sides are lowered, so a record with "chip" or "CHIP" gives TypeItem::Chip. The other
    // names are returned as the record spells them.
    if (AsciiLower(EnumName(type)) != AsciiLower(kind)) continue;
    names.typeItem = type;
    return names;
  }
  return std::nullopt;
}

std::string ItemSettings::GetHash() const {
  // A chip "cup_1" of group "cup" gives "Chip_cup_cup_1". Saved games hold these keys, so a change
  // of format would make them miss what they remember.
  return EnumName(_typeItem) + "_" + _groupName + "_" + _itemName;
}

shell::Record ItemSettings::GetSerializeData() const {
  return {{"typeItem", EnumName(_typeItem)},
          {"itemName", _itemName},
          {"settingName", _settingName},
          {"groupName", _groupName}};
}

std::string ItemSettings::Serialize() const {
  // GetSerializeData is virtual, so the text includes what a subclass adds.
  return shell::DictionaryExtensions::Serialize(GetSerializeData());
}

}  // namespace game::board
