#pragma once

#include "game/board/settings/spawn_pool.h"

namespace game::board {

// A chest that takes time to open, and then gives an item for each tap.
class ChestSettings : public ItemSettings {
 public:
  static void Describe(Fields<ChestSettings>& fields);

  int GetHealth() const override { return _health; }
  shell::Record GetSerializeData() const override;

  const std::vector<SpawnedItem>& SpawnedItems() const { return _spawnedItems; }
  // In seconds.
  int GetTimeToOpen() const { return _timeToOpen; }
  // On: the forced rows, then weighted picks while health lasts. Off: each row once, in order.
  bool GetEnableProbability() const { return _enableProbability; }

 private:
  int _timeToOpen = 0;
  int _health = -1;
  std::vector<SpawnedItem> _spawnedItems;
  bool _enableProbability = true;
};

// A casket lets the player choose one item. It makes up its offer from the board, so it has no numbers of its own.
class CasketSettings : public ItemSettings {};

}  // namespace game::board
