/*
 * Announces the start or the end of an academy with one dialog, whose texts are chosen by
 * InitStart or InitEnd. One of them must be called before the dialog is shown, since both pass
 * through InitState, which also starts listening to the button. The button merely hides the
 * dialog, and Hide decides what follows: after a start announcement it opens the academy's own
 * dialog.
 */
#include "game/side_events/academy/academy_info_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/text/text_extensions.h"
#include "game/side_events/academy/academy.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

// Identifiers of localized texts, passed to SetLocalizedText.
constexpr int kStartText = 572;
constexpr int kStartButtonText = 634;
constexpr int kEndText = 676;
constexpr int kEndButtonText = 529;

}  // namespace

REGISTER_CLASS(AcademyInfoDialog);

void AcademyInfoDialog::Describe(Fields<AcademyInfoDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_continueButton", &AcademyInfoDialog::_continueButton);
  fields.Required("_descriptionText", &AcademyInfoDialog::_descriptionText);
  fields.Required("_continueButtonText", &AcademyInfoDialog::_continueButtonText);
  fields.Required("_activityTimer", &AcademyInfoDialog::_activityTimer);
}

void AcademyInfoDialog::InitStart() {
  InitState(TypeState::Start, kStartText, kStartButtonText);
}

void AcademyInfoDialog::InitEnd() {
  InitState(TypeState::End, kEndText, kEndButtonText);
}

void AcademyInfoDialog::InitState(TypeState state, int descriptionId, int buttonId) {
  _typeState = state;
  shell::SetLocalizedText(_descriptionText, descriptionId);
  shell::SetLocalizedText(_continueButtonText, buttonId);
  ListenTo(_continueButton);
}

void AcademyInfoDialog::Tick() {
  Dialog::Tick();
  _activityTimer->SetTime(Player().Academy().time);
}

bool AcademyInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _continueButton)) Hide(true);
  return true;
}

// The follow-up hangs on hiding rather than on the button, so each way of closing that comes
// through here leads on to the academy.
bool AcademyInfoDialog::Hide(bool needRemove) {
  // Tested before the base class starts to hide; a repeated call then finds the dialog leaving and
  // does not open the academy a second time.
  if (_typeState == TypeState::Start && !WillBeHide()) {
    Strip().AcademyController()->OpenAcademyDialog(ui::DialogsController::kQueuedDelay, true);
  }
  return Dialog::Hide(needRemove);
}

}  // namespace game::side_events
