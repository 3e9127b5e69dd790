#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::side_events {

class ArmorGameField;

// Placeholder: answers as when nothing is running.
class ArmorDialog : public ui::Dialog {
 public:
  Ref<side_events::ArmorGameField> ArmorGameField() const { return nullptr; }
  bool IsBoardComplete() const { return false; }
};

}  // namespace game::side_events
