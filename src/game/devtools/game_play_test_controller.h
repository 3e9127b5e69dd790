#pragma once

#include "game/prelude.h"

namespace game::devtools {

// Placeholder: answers as when nothing is running.
class GamePlayTestController : public Component {
 public:
};

}  // namespace game::devtools
