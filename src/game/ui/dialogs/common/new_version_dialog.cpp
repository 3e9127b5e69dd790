/*
 * Adds a store button to a closable dialog. ClosableDialog sees each click first and deals with
 * the close button; a press on the store button opens the page and hides the dialog.
 */
#include "game/ui/dialogs/common/new_version_dialog.h"

#include "engine/core/class_registry.h"
#include "game/ui/buttons/animated_button.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/services.h"

namespace game::ui {

REGISTER_CLASS(NewVersionDialog);

void NewVersionDialog::Describe(Fields<NewVersionDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_openStoreButton", &NewVersionDialog::_openStoreButton);
}

bool NewVersionDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _openStoreButton)) OpenStore();
  return true;
}

void NewVersionDialog::OpenStore() {
  // The market scheme is Android's: it leads to the store app, which finds the page by the
  // application identifier.
  platform::Get().host.OpenUrl("market://details?id=" + std::string(platform::kApplicationIdentifier));
  Hide(true);
}

}  // namespace game::ui
