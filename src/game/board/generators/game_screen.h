#pragma once

#include "game/shell/screens/application_screen.h"

namespace game::board {

// Placeholder: answers as when nothing is running.
class GameScreen : public shell::ApplicationScreen {
 public:
  bool IsItemInHand() const { return false; }
  void Save(bool /*needWaitFrame*/) {}
};

}  // namespace game::board
