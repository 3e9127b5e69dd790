#pragma once

#include "engine/core/named_enum.h"

namespace engine {

// The keys the game knows: Escape is its back key, the others edit text. Typed characters arrive as text instead.
NAMED_ENUM(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End);

}  // namespace engine
