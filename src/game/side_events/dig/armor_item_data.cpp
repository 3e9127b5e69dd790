/*
 * Lists the fields by which a piece is read and written, and derives from them the cells it covers
 * and the number found in a list.
 */
#include "game/side_events/dig/armor_item_data.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace game::side_events {

void ArmorItemData::Describe(Fields<ArmorItemData>& fields) {
  fields.Optional("pathToItem", &ArmorItemData::pathToItem);
  fields.Optional("pathToSlot", &ArmorItemData::pathToSlot);
  fields.Optional("width", &ArmorItemData::width);
  fields.Optional("height", &ArmorItemData::height);
  fields.Optional("coordinates", &ArmorItemData::coordinates);
  fields.Optional("angle", &ArmorItemData::angle);
  fields.Optional("isFound", &ArmorItemData::isFound);
}

std::vector<board::Coordinates> ArmorItemData::GetCells() const {
  std::vector<board::Coordinates> cells;
  for (int column = 0; column < width; ++column) {
    // Rows go down as y falls. Anchor (2, 5), width 2 and height 2 give (2, 5), (2, 4), (3, 5),
    // (3, 4).
    for (int row = 0; row < height; ++row) cells.emplace_back(coordinates.x + column, coordinates.y - row);
  }
  return cells;
}

int CountFound(const ArmorItems& pieces) {
  return static_cast<int>(std::ranges::count_if(pieces, &ArmorItemData::isFound));
}

}  // namespace game::side_events
