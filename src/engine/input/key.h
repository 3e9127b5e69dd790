#pragma once

#include "engine/core/named_enum.h"

namespace engine {

// The keys the game knows: Escape is its back key, the back quote is for developers, the others edit text. SelectAll
// is the chord that stands for it, Ctrl+A. Typed characters arrive as text instead.
NAMED_ENUM(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End, BackQuote, SelectAll);

}  // namespace engine
