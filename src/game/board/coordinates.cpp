/*
 * Converts a cell address to text and back, and tests whether two cells touch.
 */
#include "game/board/coordinates.h"

#include <cstdlib>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace game::board {

void Coordinates::Describe(Fields<Coordinates>& fields) {
  fields.Required("x", &Coordinates::x);
  fields.Required("y", &Coordinates::y);
}

std::string Coordinates::Serialize() const {
  return std::to_string(x) + "_" + std::to_string(y);
}

Coordinates Coordinates::Deserialize(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  return {ParseInt(parts.at(0)).value(), ParseInt(parts.at(1)).value()};
}

bool Coordinates::CheckDeserialize(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  // The size is tested first, so neither index can run past a short list.
  return parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]);
}

bool Coordinates::IsNeighboring(Coordinates other) const {
  // From (3, 5), the cell (4, 5) gives 1 + 0 and passes, while (4, 6) gives 1 + 1 and fails.
  return std::abs(x - other.x) + std::abs(y - other.y) <= 1;
}

}  // namespace game::board
