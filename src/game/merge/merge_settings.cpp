/*
 * Loads one chain of items and answers questions about places in it. A level is an index in the
 * list plus one, and FindLevel and GetItemByLevel convert between item and level for the rest. The
 * level getters report an item that is not in the chain and fall back to a usable answer, while
 * the lookups give null or an empty list without a report.
 */
#include "game/merge/merge_settings.h"

#include <algorithm>
#include "engine/core/class_registry.h"
#include "engine/core/strings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/shell/log.h"

namespace game::merge {

REGISTER_CLASS(MergeSettings);

void MergeSettings::Describe(Fields<MergeSettings>& fields) {
  fields.Required("_groupName", &MergeSettings::_groupName);
  fields.Optional("_groupNameTextId", &MergeSettings::_groupNameTextId).CheckedAs("text");
  fields.Optional("_availableForStickers", &MergeSettings::_availableForStickers);
  fields.Optional("_availableForCasket", &MergeSettings::_availableForCasket);
  fields.Required("_itemSettings", &MergeSettings::_itemSettings);
  fields.Optional("_spawnTheseSpawners", &MergeSettings::_spawnTheseSpawners);
  fields.Optional("_relatedMergeSettings", &MergeSettings::_relatedMergeSettings);
  fields.Optional("_userLevelAfterWhichTwoTasksAvailable", &MergeSettings::_userLevelAfterWhichTwoTasksAvailable);
}

void MergeSettings::WhenLoaded() {
  // Lookups compare names exactly, so the stored one is brought to lower case once, here.
  _groupName = AsciiLower(_groupName);
}

bool MergeSettings::IsAllItemSpawning() const {
  // An empty chain answers true as well, since all_of holds for no elements.
  return std::ranges::all_of(_itemSettings, &Ref<ItemSettings>::Is<board::SpawningItemSettings>);
}

int MergeSettings::GetMergeLevel(Ref<ItemSettings> itemSettings) const {
  const std::optional<int> level = FindLevel(itemSettings);
  if (!level) shell::Log::Assert();
  return level.value_or(1);
}

int MergeSettings::GetMergeLevel(std::string_view itemName) const {
  const std::optional<int> level = FindLevel(itemName);
  if (!level) shell::Log::Assert();
  return level.value_or(1);
}

bool MergeSettings::IsMaxMergeLevel(Ref<ItemSettings> itemSettings) const {
  const std::optional<int> level = FindLevel(itemSettings);
  if (!level) shell::Log::Assert();
  return !level || *level == Length();
}

Ref<ItemSettings> MergeSettings::GetItemSettings(std::string_view settingName) const {
  for (const Ref<ItemSettings>& item : _itemSettings) {
    // This compares setting names, whereas FindLevel by text compares item names, so a string that
    // fits one need not fit the other.
    if (item->GetSettingName() == settingName) return item;
  }
  return nullptr;
}

Ref<ItemSettings> MergeSettings::GetItemByLevel(int level) const {
  // The range check lets callers pass any number: level 0 gives null instead of reading index -1.
  return level >= 1 && level <= Length() ? _itemSettings[static_cast<size_t>(level - 1)] : nullptr;
}

Ref<ItemSettings> MergeSettings::GetItemByShiftLevel(Ref<ItemSettings> itemSettings, int level) const {
  const std::optional<int> own = FindLevel(itemSettings);
  // The shift may be negative: from level 3, -1 gives level 2 and -3 gives null.
  return own ? GetItemByLevel(*own + level) : nullptr;
}

Ref<ItemSettings> MergeSettings::GetMaxLevelItemSettings(const ItemSettingsList& itemSettings) const {
  int highest = 0;
  // Items from other chains count as 0, and if no member is among them, level 0 gives null below.
  for (const Ref<ItemSettings>& item : itemSettings) highest = std::max(highest, FindLevel(item).value_or(0));
  return GetItemByLevel(highest);
}

ItemSettingsList MergeSettings::GetHeirsItems(Ref<ItemSettings> itemSettings) const {
  // A level is also the index of the next entry: in a chain of five, level 2 starts the copy at
  // index 2 and gives levels 3 to 5. An unknown item starts at the end and gives an empty list.
  return {_itemSettings.begin() + FindLevel(itemSettings).value_or(Length()), _itemSettings.end()};
}

ItemSettingsList MergeSettings::GetItemsFilterByMergeLevel(int maxMergeLeve) const {
  // The clamp keeps the end inside the list: a negative level gives nothing, and one above the
  // length gives the whole chain.
  return {_itemSettings.begin(), _itemSettings.begin() + std::clamp(maxMergeLeve, 0, Length())};
}

std::optional<int> MergeSettings::FindLevel(Ref<ItemSettings> itemSettings) const {
  const auto found = std::find(_itemSettings.begin(), _itemSettings.end(), itemSettings);
  if (found == _itemSettings.end()) return std::nullopt;
  return static_cast<int>(found - _itemSettings.begin()) + 1;
}

std::optional<int> MergeSettings::FindLevel(std::string_view itemName) const {
  for (int level = 1; level <= Length(); ++level) {
    if (GetItemByLevel(level)->GetItemName() == itemName) return level;
  }
  return std::nullopt;
}

}  // namespace game::merge
