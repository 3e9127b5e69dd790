#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::board {
class Casket;
}

namespace game::hud {

// Placeholder: answers as when nothing is running.
class CasketDialog : public ui::Dialog {
 public:
  using Dialog::Init;
  void Init(Ref<board::Casket> /*casket*/) {}
};

}  // namespace game::hud
