#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::tournaments {

// Placeholder: answers as when nothing is running.
class ArchersTournamentDialog : public ui::Dialog {
 public:
  void InitSearch() {}
  void InitDefault() {}
  void InitWinLose() {}
};

}  // namespace game::tournaments
