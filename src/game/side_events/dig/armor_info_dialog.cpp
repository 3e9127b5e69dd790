/*
 * Shows the opening or the closing notice of a dig, with the text and the button label chosen by
 * the init method. One of the two init methods has to run before the dialog is of use, since it
 * supplies the activity that the timer reads. `Hide` then decides what follows: the board's
 * dialogs after the opening notice, or an attempt to disable the activity after the closing one.
 */
#include "game/side_events/dig/armor_info_dialog.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/text/text_extensions.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

constexpr int kStartText = 804;
constexpr int kWonText = 564;
constexpr int kOverText = 676;
constexpr int kStartButtonText = 634;
constexpr int kCloseButtonText = 529;

}  // namespace

REGISTER_CLASS(ArmorInfoDialog);

void ArmorInfoDialog::Describe(Fields<ArmorInfoDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_descriptionText", &ArmorInfoDialog::_descriptionText);
  fields.Required("_continueButtoText", &ArmorInfoDialog::_continueButtoText);
  fields.Required("_continueButton", &ArmorInfoDialog::_continueButton);
  fields.Required("_activityTimer", &ArmorInfoDialog::_activityTimer);
}

void ArmorInfoDialog::InitInfo(Ref<ArmorActivity> activity) {
  InitNotice(Notice::Start, activity, kStartText, kStartButtonText);
  // Cleared only after `InitNotice` has copied it. In the other order the strip button would not
  // blink after the opening notice.
  activity->SetNeedOpenInfoDialog(false);
}

void ArmorInfoDialog::InitFinished(Ref<ArmorActivity> activity) {
  InitNotice(Notice::End, activity, activity->GetIsFullyCompleted() ? kWonText : kOverText, kCloseButtonText);
}

void ArmorInfoDialog::InitNotice(Notice notice, Ref<ArmorActivity> activity, int descriptionId, int buttonTextId) {
  _stateDialog = notice;
  _armorActivity = activity;
  // Kept here because `Hide` needs it later, when the activity's own flag may already be cleared.
  _needBlinkIcon = activity->GetNeedOpenInfoDialog();
  shell::SetLocalizedText(_descriptionText, descriptionId);
  shell::SetLocalizedText(_continueButtoText, buttonTextId);
  ListenTo(_continueButton);
}

void ArmorInfoDialog::Tick() {
  Dialog::Tick();
  // A time that has run out shows as zero: -2.5 becomes 0. Once the dialog is set to hide, the
  // timer keeps its last value.
  if (_armorActivity && !WillBeHide()) _activityTimer->SetTime(std::max(_armorActivity->GetRemainingTime(), 0.0));
}

bool ArmorInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _continueButton)) Hide(true);
  // A click the base lets through counts as handled even when it misses the button.
  return true;
}

bool ArmorInfoDialog::Hide(bool needRemove) {
  const auto strip = Strip().ArmorActivitiesController();
  if (_needBlinkIcon) strip->BlinkDigItem();
  if (_stateDialog == Notice::Start) {
    // Asked for with the queued delay, since this notice is still open: the base hides it only at
    // the end of the method.
    strip->OpenDigDialogs(ui::DialogsController::kQueuedDelay, false, false);
  } else if (_armorActivity) {
    _armorActivity->TryDisable();
  }
  return Dialog::Hide(needRemove);
}

}  // namespace game::side_events
