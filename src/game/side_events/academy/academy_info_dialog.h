#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::side_events {

// Placeholder: answers as when nothing is running.
class AcademyInfoDialog : public ui::Dialog {
 public:
  void InitStart() {}
  void InitEnd() {}
};

}  // namespace game::side_events
