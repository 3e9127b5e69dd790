/*
 * Asks before progress is wiped. Both buttons end in Hide, but confirming first stops the cloud
 * save, removes what it stored and leaves the replacement of the local game to the end of hiding.
 */
#include "game/ui/dialogs/common/confirm_remove_progress_dialog.h"

#include "engine/core/class_registry.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/shell/main_controller.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

constexpr float kReopenDelay = 0.4f;

}  // namespace

REGISTER_CLASS(ConfirmRemoveProgressDialog);

void ConfirmRemoveProgressDialog::Describe(Fields<ConfirmRemoveProgressDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_closeButton", &ConfirmRemoveProgressDialog::_closeButton);
  fields.Required("_confirmButton", &ConfirmRemoveProgressDialog::_confirmButton);
}

bool ConfirmRemoveProgressDialog::Hide(bool needRemove) {
  // Tested before the base's Hide, so that a call made while the dialog is already leaving does
  // not open the options again.
  if (!WillBeHide()) Dialogs().OpenOptionsDialog(kReopenDelay);
  return Dialog::Hide(needRemove);
}

bool ConfirmRemoveProgressDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _closeButton)) Hide(true);
  if (IsPressed(selectedObj, _confirmButton)) Confirm();
  return true;
}

void ConfirmRemoveProgressDialog::Confirm() {
  // Stopped before the removal, so that a later save cannot put the old progress back.
  App().CloudSaveController().StopUntilRestart();
  App().CloudSaveController().Remove();
  Analytics().CustomEvent("remove_progress");
  // The game is replaced only when the dialog has gone. The callback captures nothing, so it does
  // not need the dialog to be alive, and it is added before Hide so as not to miss the end of
  // hiding.
  OnHideComplete.Add([] {
    App().AdvertisingManager().TryHideBanner();
    App().CloudSaveController().ReplaceGame({});
  });
  Hide(true);
}

}  // namespace game::ui
