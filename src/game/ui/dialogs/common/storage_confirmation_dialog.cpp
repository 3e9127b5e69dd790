/*
 * Passes the player's choice to one of two callbacks and then closes. `Init` stores the callbacks
 * and registers the buttons. The hide that follows a choice shuts the base input gate, so one
 * showing gives one answer.
 */
#include "game/ui/dialogs/common/storage_confirmation_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(StorageConfirmationDialog);

void StorageConfirmationDialog::Describe(Fields<StorageConfirmationDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &StorageConfirmationDialog::_closeButton);
  fields.Required("_confirmButton", &StorageConfirmationDialog::_confirmButton);
}

void StorageConfirmationDialog::Init(Action onConfirm, Action onReject) {
  _onConfirm = onConfirm;
  _onReject = onReject;
  ListenTo(_closeButton, _confirmButton);
}

bool StorageConfirmationDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) OnReject();
  if (IsPressed(selectedObj, _confirmButton)) OnConfirm();
  return true;
}

void StorageConfirmationDialog::OnReject() {
  // Runs while this dialog is still in the controller's list, so a dialog that it creates is
  // ordered above this one.
  _onReject();
  Hide(true);
}

void StorageConfirmationDialog::OnConfirm() {
  _onConfirm();
  Hide(true);
}

}  // namespace game::ui
