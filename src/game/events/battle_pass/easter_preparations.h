#pragma once

#include "game/events/battle_pass/battle_pass.h"

namespace game::events {

// Placeholder: answers as when nothing is running.
class EasterPreparations : public BattlePass {
 public:
  bool IsInEasterRange(platform::DateTime /*date*/, profile::Christianity /*christianity*/) const { return false; }
  platform::DateTime GetNextEasterDate(platform::DateTime date, profile::Christianity /*christianity*/) const {
    return date;
  }
};

}  // namespace game::events
