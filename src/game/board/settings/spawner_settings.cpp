/*
 * Loads a generator's table, stacks, cool-down times and health by field name, and answers
 * questions about the table. The record it serializes extends the base record with the numbers,
 * but holds neither the table nor the auto-spawn flag. The lookups go through the rows in table
 * order and hand out copies.
 */
#include "game/board/settings/spawner_settings.h"

#include <algorithm>
#include "engine/core/class_registry.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::board {

using shell::DictionaryExtensions::AddOrOverwrite;

REGISTER_CLASS(SpawnerSettings);

void SpawnerSettings::Describe(Fields<SpawnerSettings>& fields) {
  fields.Base<ItemSettings>();
  fields.Optional("_spawnedItems", &SpawnerSettings::_spawnedItems);
  fields.Optional("_autoSpawn", &SpawnerSettings::_autoSpawn);
  fields.Optional("_startCoolDownTime", &SpawnerSettings::_startCoolDownTime);
  fields.Optional("_smallStackSize", &SpawnerSettings::_smallStackSize);
  fields.Optional("_smallStackCoolDownTime", &SpawnerSettings::_smallStackCoolDownTime);
  fields.Optional("_bigStackSize", &SpawnerSettings::_bigStackSize);
  fields.Optional("_bigStackCoolDownTime", &SpawnerSettings::_bigStackCoolDownTime);
  fields.Optional("_health", &SpawnerSettings::_health);
}

shell::Record SpawnerSettings::GetSerializeData() const {
  shell::Record record = ItemSettings::GetSerializeData();
  AddOrOverwrite(record, "health", _health);
  AddOrOverwrite(record, "smallStackSize", _smallStackSize);
  AddOrOverwrite(record, "startCoolDownTime", _startCoolDownTime);
  AddOrOverwrite(record, "smallStackCoolDownTime", _smallStackCoolDownTime);
  AddOrOverwrite(record, "bigStackSize", _bigStackSize);
  AddOrOverwrite(record, "bigStackCoolDownTime", _bigStackCoolDownTime);
  return record;
}

ItemSettingsList SpawnerSettings::GetSpawnedItemsSettings() const {
  ItemSettingsList items;
  for (const SpawnedItem& row : _spawnedItems) items.push_back(row.ItemSettings);
  return items;
}

std::optional<SpawnedItem> SpawnerSettings::GetSpawnedItem(Ref<ItemSettings> itemSettings) const {
  for (const SpawnedItem& row : _spawnedItems) {
    if (row.ItemSettings == itemSettings) return row;
    // Any item of the row's merge group counts as well. The rows are tried one by one, so an
    // earlier row whose group holds the item wins over a later row that gives exactly this item.
    const auto group = merge::MergeController::Instance().GetMergeGroup(row.ItemSettings);
    if (group && group->IsContainsItem(itemSettings)) return row;
  }
  return std::nullopt;
}

bool SpawnerSettings::CheckRareItem(const SpawnedItem& row) const {
  // With weights 50, 30 and 30 the last two rows are rare and the first is not. The comparison is
  // strict, so a row never outweighs itself, and in a table of equal weights none is rare.
  return std::ranges::any_of(_spawnedItems,
                             [&](const SpawnedItem& other) { return other.Probability > row.Probability; });
}

}  // namespace game::board
