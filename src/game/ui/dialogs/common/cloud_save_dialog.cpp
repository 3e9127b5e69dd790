/*
 * Hides on a press of its one button, which Init starts listening to.
 */
#include "game/ui/dialogs/common/cloud_save_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(CloudSaveDialog);

void CloudSaveDialog::Describe(Fields<CloudSaveDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_okButton", &CloudSaveDialog::_okButton);
}

bool CloudSaveDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base goes first, and if it turns the click down the button does not hide the dialog.
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _okButton)) Hide(true);
  return true;
}

}  // namespace game::ui
