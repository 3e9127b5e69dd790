#pragma once

#include "game/board/settings/game_field_settings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/support/saved_game.h"

namespace support {

const game::board::GameFieldSettings& StartingBoard();

// What a player of some level can count on, worked out from the data alone: the starting board with its boxes and the
// lockers that have opened, the last chests of the locations before and what the special orders of lower levels paid.
// The other gifts and luck are left out.
class Supply {
 public:
  explicit Supply(int userLevel);

  void Add(engine::Ref<game::board::ItemSettings> item);
  // The best generator or factory of each chain that the parts merge into.
  std::vector<engine::Ref<game::board::SpawningItemSettings>> Generators() const;
  // Those generators side by side along the row `y` of a saved board.
  std::vector<PlacedItem> GeneratorsInRow(int y) const;
  // All that those can make without end, by spawning, merging, transitions and recipes.
  game::board::ItemSettingsList Reachable() const;
  // Parts of the first level for the generators and factories that never wear out, by group.
  const engine::OrderedMap<std::string, int>& Parts() const { return _parts; }

 private:
  int _locationId;
  // By group, counted in parts of the first level.
  engine::OrderedMap<std::string, int> _parts;
};

}  // namespace support
