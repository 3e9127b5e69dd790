#pragma once

#include "game/castle/story/persons_dialog_content.h"
#include "game/ui/dialogs/dialog.h"

namespace game::castle {

// Placeholder: answers as when nothing is running.
class PersonsDialog : public ui::Dialog {
 public:
  void Init(Ref<PersonsDialogContent>) {}
};

}  // namespace game::castle
