#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::side_events {

class AcademyGiftItem;

// Placeholder: answers as when nothing is running.
class AcademyDialog : public ui::Dialog {
 public:
  Ref<AcademyGiftItem> GetGiftByIndex(int /*index*/) const { return nullptr; }
};

}  // namespace game::side_events
