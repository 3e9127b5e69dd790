#pragma once

#include "game/board/settings/spawn_pool.h"
#include "game/board/settings/spawning_item_settings.h"

namespace game::board {

// A generator that turns energy into items. It gives them in small stacks out of a big one, and each stack has its own
// time to recover. The parts from which a generator is merged have these settings too, with an empty table.
class SpawnerSettings : public SpawningItemSettings {
 public:
  static void Describe(Fields<SpawnerSettings>& fields);

  int GetHealth() const override { return _health; }
  shell::Record GetSerializeData() const override;
  ItemSettingsList GetSpawnedItemsSettings() const override;

  const std::vector<SpawnedItem>& SpawnedItems() const { return _spawnedItems; }
  // The first row that gives the item, or anything else of its chain.
  std::optional<SpawnedItem> GetSpawnedItem(Ref<ItemSettings> itemSettings) const;
  // Whether another row is more likely.
  bool CheckRareItem(const SpawnedItem& row) const;

  // Gives its items by itself, for no energy.
  bool GetAutoSpawn() const { return _autoSpawn; }
  int GetSmallSteckSize() const { return _smallStackSize; }
  int GetBigSteckSize() const { return _bigStackSize; }
  // In seconds. The big stack's is the time to win all of it back, unit by unit.
  int GetStartCoolDownTime() const { return _startCoolDownTime; }
  int GetSmallStackCoolDownTime() const { return _smallStackCoolDownTime; }
  int GetBigStackCoolDownTime() const { return _bigStackCoolDownTime; }

 private:
  std::vector<SpawnedItem> _spawnedItems;
  bool _autoSpawn = false;
  int _startCoolDownTime = 0;
  int _smallStackSize = 0;
  int _smallStackCoolDownTime = 0;
  int _bigStackSize = 0;
  int _bigStackCoolDownTime = 0;
  int _health = -1;
};

}  // namespace game::board
