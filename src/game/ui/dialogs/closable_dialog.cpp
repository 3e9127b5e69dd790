/*
 * Adds a close button to the base dialog. A press on it goes through the virtual
 * OnClickCloseButton to the virtual Hide, so a subclass can change how the dialog leaves by
 * overriding Hide alone.
 */
#include "game/ui/dialogs/closable_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(ClosableDialog);

void ClosableDialog::Describe(Fields<ClosableDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &ClosableDialog::_closeButton);
}

void ClosableDialog::WhenCreated() {
  Dialog::WhenCreated();
  ListenTo(_closeButton);
}

bool ClosableDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // A click that the base turns down goes no further, not even to the close button.
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) OnClickCloseButton();
  return true;
}

void ClosableDialog::OnClickCloseButton() {
  Dialog::OnClickCloseButton();
  Hide(true);
}

}  // namespace game::ui
