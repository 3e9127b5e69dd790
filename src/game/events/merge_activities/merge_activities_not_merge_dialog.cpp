/*
 * Offers a merge from a dialog laid over a merge activity's own, with a fade behind it. The button
 * forces the merge in that other dialog and then closes this one. InitMergeActivity has to come
 * before showing, as it prepares the fade and starts listening to the button.
 */
#include "game/events/merge_activities/merge_activities_not_merge_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/merge_activities/merge_activity_dialog.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/fade.h"

namespace game::events {
namespace {

constexpr float kFade = 0.85f;
constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.3f;

}  // namespace

REGISTER_CLASS(MergeActivitiesNotMergeDialog);

void MergeActivitiesNotMergeDialog::Describe(Fields<MergeActivitiesNotMergeDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_fade", &MergeActivitiesNotMergeDialog::_fade);
  fields.Required("_mergeButton", &MergeActivitiesNotMergeDialog::_mergeButton);
}

void MergeActivitiesNotMergeDialog::InitMergeActivity(Ref<MergeActivityDialog> mergeActivityDialog) {
  _mergeActivityDialog = mergeActivityDialog;
  _fade->Init();
  ListenTo(_mergeButton);
  UpdateSizeAndPositionFade();
}

void MergeActivitiesNotMergeDialog::UpdateSizeAndPositionFade() {
  CoverScene(_fade->Node());
}

void MergeActivitiesNotMergeDialog::OnShownComplete() {
  // The darkening waits until the dialog has fully appeared.
  _fade->EnableFade(kFade, kFadeInTime);
}

bool MergeActivitiesNotMergeDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  // The base sees the press first, and one it refuses cannot start a merge.
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _mergeButton)) Merge();
  return true;
}

void MergeActivitiesNotMergeDialog::Merge() {
  // With no activity dialog set, the button just closes this one.
  if (_mergeActivityDialog) _mergeActivityDialog->ForceMerge();
  Hide(true);
}

bool MergeActivitiesNotMergeDialog::Hide(bool needRemove) {
  // Done here and not in Merge, so that closing without a merge lifts the fade too.
  _fade->DisableFade(kFadeOutTime);
  return Dialog::Hide(needRemove);
}

}  // namespace game::events
