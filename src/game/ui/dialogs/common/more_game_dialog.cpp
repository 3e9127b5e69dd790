/*
 * Notes on the user that the dialog was opened, and opens its parent again on hiding.
 */
#include "game/ui/dialogs/common/more_game_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

constexpr float kReopenDelay = 0.4f;

}  // namespace

REGISTER_CLASS(MoreGameDialog);

void MoreGameDialog::Init(TypeDialog parentDialog, bool /*force*/) {
  _parentDialog = parentDialog;
  App().User().WasOpenedMoreGames();
}

bool MoreGameDialog::Hide(bool needRemove) {
  // None means no way back. The second test keeps a call made while the dialog is already leaving
  // from opening the parent twice.
  if (_parentDialog != TypeDialog::None && !WillBeHide()) Dialogs().OpenDialog(_parentDialog, kReopenDelay);
  return Dialog::Hide(needRemove);
}

}  // namespace game::ui
