#pragma once

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

// Where a smaller thing sits in a larger box.
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// The shares of the spare room that go to the left of the thing and above it: 0, 0.5 or 1 each.
inline Vec2 AlignmentShares(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  // NOLINTNEXTLINE(bugprone-integer-division): the whole rows above
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace engine
