#pragma once

#include "game/prelude.h"

namespace game::ui {

// How a picture's stencil number is compared with the number that a mask has left under it, which is 0 outside masks.
NAMED_ENUM(StencilComparison, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);

// Whether a picture with this number draws over what has that one; without a comparison it always does.
constexpr bool StencilPasses(StencilComparison comparison, int reference, int found) {
  switch (comparison) {
    case StencilComparison::Never:
      return false;
    case StencilComparison::Less:
      return reference < found;
    case StencilComparison::Equal:
      return reference == found;
    case StencilComparison::LessEqual:
      return reference <= found;
    case StencilComparison::Greater:
      return reference > found;
    case StencilComparison::NotEqual:
      return reference != found;
    case StencilComparison::GreaterEqual:
      return reference >= found;
    default:
      return true;
  }
}

// What a mask does to the number under its picture.
NAMED_ENUM(StencilOperation, Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap,
           DecrementWrap);

}  // namespace game::ui
