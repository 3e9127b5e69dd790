/*
 * Closes on either button; the retry button also arranges for `OnTryConnect` to run when the hide
 * has finished.
 */
#include "game/ui/dialogs/common/tournament_connect_error_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(TournamentConnectErrorDialog);

void TournamentConnectErrorDialog::Describe(Fields<TournamentConnectErrorDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &TournamentConnectErrorDialog::_closeButton);
  fields.Required("_tryButton", &TournamentConnectErrorDialog::_tryButton);
}

bool TournamentConnectErrorDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) Hide(true);
  if (IsPressed(selectedObj, _tryButton)) TryConnect();
  return true;
}

void TournamentConnectErrorDialog::TryConnect() {
  // Added before `Hide`, because an immediate hide raises the event inside that call. When it
  // runs, the dialog is already off the controller's list.
  OnHideComplete.Add(OnTryConnect);
  Hide(true);
}

}  // namespace game::ui
