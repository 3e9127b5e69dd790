#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class NewLocationDialog : public ui::Dialog {
 public:
  void Init(int /*nameLocationTextId*/) {}
};

}  // namespace game::castle
