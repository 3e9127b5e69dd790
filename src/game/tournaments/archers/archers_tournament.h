#pragma once

#include "game/prelude.h"

namespace game::tournaments {

// Placeholder: answers as when nothing is running.
class ArchersTournament : public Object {
 public:
  bool IsAvailable() const { return false; }
  bool IsActiveTournament() const { return false; }
  void TryToActivateTournament() {}
};

}  // namespace game::tournaments
