#pragma once

#include "game/ui/bubbles/bubble.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
class EnergyMultiplierBubble : public ui::Bubble {
 public:
  using Bubble::Init;
  void Init(int /*countEnergy*/) {}
};

}  // namespace game::hud
