/*
 * Puts a question in texts that the caller supplies and answers through one of two callbacks. Init
 * fills in the texts, stores the callbacks and starts listening to the buttons, so it has to run
 * before an answer can be given. Either answer runs its callback and then hides the dialog.
 */
#include "game/ui/dialogs/common/confirmation_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/text/text_extensions.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(ConfirmationDialog);

void ConfirmationDialog::Describe(Fields<ConfirmationDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_headerText", &ConfirmationDialog::_headerText);
  fields.Required("_bodyText", &ConfirmationDialog::_bodyText);
  fields.Required("_rejectText", &ConfirmationDialog::_rejectText);
  fields.Required("_confirmText", &ConfirmationDialog::_confirmText);
  fields.Required("_rejectButton", &ConfirmationDialog::_rejectButton);
  fields.Required("_confirmButton", &ConfirmationDialog::_confirmButton);
}

void ConfirmationDialog::Init(const std::string& headerText, const std::string& bodyText, const std::string& rejectText,
                              const std::string& confirmText, Action onReject, Action onConfirm) {
  shell::SetLocalizedText(_headerText, headerText);
  shell::SetLocalizedText(_bodyText, bodyText);
  shell::SetLocalizedText(_rejectText, rejectText);
  shell::SetLocalizedText(_confirmText, confirmText);
  // Both callbacks are kept until a button is pressed, and another Init replaces them.
  _onReject = onReject;
  _onOnConfirm = onConfirm;
  ListenTo(_rejectButton, _confirmButton);
}

bool ConfirmationDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  // The two tests are independent, but a click carries a single object, so it gives at most one
  // answer as long as the fields name different buttons.
  if (IsPressed(selectedObj, _rejectButton)) Reject();
  if (IsPressed(selectedObj, _confirmButton)) Confirm();
  return true;
}

void ConfirmationDialog::Reject() {
  _onReject();
  Hide(true);
}

void ConfirmationDialog::Confirm() {
  _onOnConfirm();
  Hide(true);
}

}  // namespace game::ui
