#pragma once

#include "game/board/settings/spawn_pool.h"

namespace game::board {

// An item that gives a few stacks of items for free, resting after each, and is then gone.
class CreationHubSettings : public ItemSettings {
 public:
  static void Describe(Fields<CreationHubSettings>& fields);

  // Counted in stacks.
  int GetHealth() const override { return _health; }
  shell::Record GetSerializeData() const override;

  const std::vector<SpawnedItem>& SpawnedItems() const { return _spawnedItems; }
  int GetStackSize() const { return _stackSize; }
  // In seconds.
  int GetCoolDownTime() const { return _coolDownTime; }

 private:
  int _health = -1;
  std::vector<SpawnedItem> _spawnedItems;
  int _stackSize = 0;
  int _coolDownTime = 0;
};

}  // namespace game::board
