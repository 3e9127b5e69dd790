#pragma once

#include "game/prelude.h"

namespace game::ui {

// How a picture's stencil number is compared with the number that a mask has left under it, which is 0 outside masks.
NAMED_ENUM(StencilComparison, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);

// What a mask does to the number under its picture.
NAMED_ENUM(StencilOperation, Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap,
           DecrementWrap);

}  // namespace game::ui
