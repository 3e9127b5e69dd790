/*
 * Shows an activity's announcement with its remaining time, and opens the activity's own dialog
 * once this one is hidden. Init finds the activity by the dialog's type and remembers whether the
 * announcement was still due; Hide passes that on as the blink flag.
 */
#include "game/events/merge_activities/merge_activity_info_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/scenery.h"
#include "game/events/strip/merge_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::events {
namespace {

constexpr int kHeaderOrder = 15;
constexpr int kTimerOrder = 20;

}  // namespace

REGISTER_CLASS(MergeActivityInfoDialog);

void MergeActivityInfoDialog::Describe(Fields<MergeActivityInfoDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_continueButton", &MergeActivityInfoDialog::_continueButton);
  fields.Required("_headerCanvas", &MergeActivityInfoDialog::_headerCanvas);
  fields.Required("_activityTimer", &MergeActivityInfoDialog::_activityTimer);
  fields.Required("_scenery", &MergeActivityInfoDialog::_scenery);
}

void MergeActivityInfoDialog::Init() {
  _activity = MergeActivitiesController::Instance()->GetMergeActivity(Type());
  // Read here, since the click on the button clears the activity's flag before Hide runs.
  _needBlinkIcon = _activity->GetNeedOpenInfoDialog();
  ListenTo(_continueButton);
  _scenery->Init(*this);
  DrawAbove(*this, _headerCanvas, kHeaderOrder);
  _activityTimer->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kTimerOrder);
}

void MergeActivityInfoDialog::Tick() {
  Dialog::Tick();
  if (_activity) _activityTimer->SetTime(_activity->GetRemainingTime());
}

bool MergeActivityInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _continueButton)) {
    _activity->SetNeedOpenInfoDialog(false);
    Hide(true);
  }
  return true;
}

// Whichever way the dialog is closed, the activity's dialog follows. The handler holds its own
// copies of the activity and the flag, so it does not need this dialog's fields after removal. It
// is added before the base hide starts, so that it is in place even if the hide completes at once.
bool MergeActivityInfoDialog::Hide(bool needRemove) {
  const auto open = [activity = _activity, needBlink = _needBlinkIcon] {
    Strip().MergeActivitiesController()->OpenDialog(activity, 0, needBlink);
  };
  OnHideComplete.Add({_activity, open});
  return Dialog::Hide(needRemove);
}

}  // namespace game::events
