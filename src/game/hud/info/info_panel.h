#pragma once

#include "game/prelude.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
class InfoPanel : public Component {
 public:
  void PlayBlinkHeaderThree(float /*delay*/) {}
};

}  // namespace game::hud
