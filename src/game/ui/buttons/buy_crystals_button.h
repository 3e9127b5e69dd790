#pragma once

#include "game/prelude.h"

namespace game::ui {

// Placeholder: answers as when nothing is running.
class BuyCrystalsButton : public Component {};

}  // namespace game::ui
