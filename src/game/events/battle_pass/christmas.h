#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class Christmas : public BattlePass {
 public:
  bool IsInHolidayRange(platform::DateTime /*date*/, profile::Christianity /*christianity*/) const { return false; }
  platform::DateTime GetNextHolidayDate(platform::DateTime date, profile::Christianity /*christianity*/) const {
    return date;
  }
};

}  // namespace game::events
