#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/settings/item_settings.h"

namespace support {

class Harness;

// A brand-new item in a cell; (0, 0) is the bottom left one.
struct PlacedItem {
  // Its group and setting, as in "basket/03_basket", or the setting alone.
  std::string item;
  int x = 0;
  int y = 0;
  bool isWebbed = false;
  bool isBoxed = false;
};

// Both need a running game, and throw for an unknown name.
engine::Ref<game::board::ItemSettings> ItemNamed(const std::string& item);
game::shell::Record RecordOf(const PlacedItem& placed);

// Where a test takes up the game: with a player who has seen the opening, and whom nothing is owed.
struct SavedGame {
  // Also decides the location, what is built there, and which of its gifts and conversations are past.
  int level = 100;
  int crystals = 0;
  int stars = 0;
  int energy = 100;
  bool isTutorialPassed = true;
  // From level 115 on, the store then opens with it at the start.
  bool isStarterPackOwed = false;
  std::vector<std::string> flags;
  // Without one, the board is built from its starting layout.
  std::optional<std::vector<PlacedItem>> board;
  // Items as in `PlacedItem`.
  std::vector<std::string> box;
  // Otherwise neither the daily tasks nor the gift calendar ever open by themselves.
  bool hasDailies = false;
};

// Writes it to the device, over what is there, while the game is closed. `PatchSaved` can then refine it.
void Prepare(Harness& game, const SavedGame& saved);

}  // namespace support
