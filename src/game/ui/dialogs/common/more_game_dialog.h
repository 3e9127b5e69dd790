#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {

// Shows the studio's other games, and returns to the dialog that it was opened from.
class MoreGameDialog : public ClosableDialog {
 public:
  void Init(TypeDialog parentDialog, bool force);
  bool Hide(bool needRemove) override;

 private:
  TypeDialog _parentDialog = TypeDialog::None;
};

}  // namespace game::ui
