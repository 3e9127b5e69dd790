#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class Halloween : public BattlePass {
 public:
  bool IsInHalloweenRange(platform::DateTime /*date*/) const { return false; }
  platform::DateTime GetNextHalloweenDate(platform::DateTime date) const { return date; }
};

}  // namespace game::events
