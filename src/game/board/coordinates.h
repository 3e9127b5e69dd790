#pragma once

#include <compare>

#include "game/prelude.h"

namespace game::board {

// The address of a board cell: (0, 0) is the bottom left one.
struct Coordinates {
  Coordinates() = default;
  Coordinates(int column, int row) : x(column), y(row) {}
  static void Describe(Fields<Coordinates>& fields);

  // "3_5", as item records hold it.
  std::string Serialize() const;
  // Throws for a text that `CheckDeserialize` refuses.
  static Coordinates Deserialize(std::string_view text);
  static bool CheckDeserialize(std::string_view text);

  // Side by side, not across a corner. A cell is its own neighbour.
  bool IsNeighboring(Coordinates other) const;

  auto operator<=>(const Coordinates&) const = default;

  int x = 0;
  int y = 0;
};

}  // namespace game::board
