/*
 * Shows one window for two occasions, inviting to a run or closing a finished one, and picks its
 * texts and its button's effect by the state that the run has in `Init`. `_finished` is settled
 * there and not read again, so texts, timer and button stay in agreement. Pressing the button acts
 * on the run, hides the window and then lets the strip open the journey's dialogs.
 */
#include "game/side_events/journey/castle_journey_info_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/shell/text/text_extensions.h"
#include "game/side_events/journey/board_activities_controller.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::side_events {
namespace {

using TypeState = BoardActivity::TypeState;

constexpr int kInvitationText = 29001;
constexpr int kFarewellText = 29002;
constexpr int kStartButtonText = 634;
constexpr int kCloseButtonText = 529;

}  // namespace

REGISTER_CLASS(CastleJourneyInfoDialog);

void CastleJourneyInfoDialog::Describe(Fields<CastleJourneyInfoDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_descriptionText", &CastleJourneyInfoDialog::_descriptionText);
  fields.Required("_continueButtonText", &CastleJourneyInfoDialog::_continueButtonText);
  fields.Required("_continueButton", &CastleJourneyInfoDialog::_continueButton);
  fields.Required("_activityTimer", &CastleJourneyInfoDialog::_activityTimer);
}

void CastleJourneyInfoDialog::Init() {
  _activity = JourneyRun();
  _finished = _activity->GetTypeState() == TypeState::Finished;
  shell::SetLocalizedText(_descriptionText, _finished ? kFarewellText : kInvitationText);
  shell::SetLocalizedText(_continueButtonText, _finished ? kCloseButtonText : kStartButtonText);
  ListenTo(_continueButton);
  OnChangeSafeArea(false);
}

// The window is small enough to ignore it.
void CastleJourneyInfoDialog::OnChangeSafeArea(bool) {
  _root->SetSizeDelta(kZero);
  _root->SetAnchoredPosition({_root->AnchoredPosition().x, 0});
}

void CastleJourneyInfoDialog::Tick() {
  Dialog::Tick();
  // Before `Init` there is no run to ask, and a window that is already leaving must not be hidden
  // a second time.
  if (!_activity || WillBeHide()) return;
  _activityTimer->SetTime(_finished ? 0 : _activity->GetRemainingTime());
  // An invitation closes by itself once the run has left the state it invites from. No dialog is
  // opened afterwards, since only the button adds that step.
  if (!_finished && _activity->GetTypeState() != TypeState::AwaitingParticipation) Hide(true);
}

bool CastleJourneyInfoDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  // The base has accepted the click, so it still counts as handled.
  if (!IsPressed(selectedObj, _continueButton)) return true;
  _finished ? _activity->TryDisable() : _activity->AcceptParticipation();
  const auto strip = Strip().BoardActivitiesController();
  // Added before `Hide`, so that it is in place however soon the hiding completes. It captures the
  // strip's controller and not this dialog.
  OnHideComplete.Add({strip, [strip] { strip->OpenCastleJourneyDialogs(0); }});
  Hide(true);
  return true;
}

}  // namespace game::side_events
