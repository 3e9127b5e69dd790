#pragma once

#include "game/prelude.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class BoardActivity : public Object {
 public:
  bool CanEarnMoves() const { return false; }
  int GetCountMovesByDifficultyTask(int /*difficulty*/) const { return 0; }
  void AddMoves(int /*count*/) {}
};

}  // namespace game::side_events
