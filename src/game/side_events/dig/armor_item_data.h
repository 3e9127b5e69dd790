#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/coordinates.h"

namespace game::side_events {

// A piece of armour and where it lies. It reaches right and down from its anchor cell.
struct ArmorItemData {
  static void Describe(Fields<ArmorItemData>& fields);

  // Column by column, each from the top.
  std::vector<board::Coordinates> GetCells() const;

  std::string pathToItem;
  // Pieces that share it form a set.
  std::string pathToSlot;
  // As it lies, after turning.
  int width = 0;
  int height = 0;
  board::Coordinates coordinates;
  int angle = 0;
  bool isFound = false;
};

using ArmorItems = std::vector<std::shared_ptr<ArmorItemData>>;

int CountFound(const ArmorItems& pieces);

}  // namespace game::side_events
