/*
 * Sets up the knights race dialog for a start, a next league, a lost race or the end, and gives
 * the shared tournament dialog its model and route. Every `Init` form goes through `InitState`,
 * which records whether time was left, applies the wording and prepares the fade. From then on
 * `Tick` refreshes the timer, and ends the tournament if the time runs out while the dialog is
 * open.
 */
#include "game/tournaments/dialogs/knights_tournament_state_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/tournaments/knights/knights_tournament.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/effects/fade.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

constexpr int kTitleText = 525;
constexpr int kStartText = 526;
constexpr int kNextLeagueText = 637;
constexpr int kOverTitleText = 550;
constexpr int kLoseText = 551;
constexpr int kEndText = 552;
constexpr int kJoinLabel = 644;
constexpr int kRetryLabel = 556;
constexpr int kAcknowledgeLabel = 529;

constexpr float kFadeIntensity = 0.85f;
constexpr float kFadeTime = 0.4f;
constexpr float kFadeDelay = 0.4f;

// Fits the route's call, which passes only a delay. One step is enough here, as the dialog is
// opened without an `Init` call.
void OpenKnightsTournament(float delay) {
  Dialogs().OpenDialog(ui::TypeDialog::KnightsTournament, delay);
}

}  // namespace

REGISTER_CLASS(KnightsTournamentStateDialog);

void KnightsTournamentStateDialog::Describe(Fields<KnightsTournamentStateDialog>& fields) {
  fields.Base<TournamentStateDialog>();
  fields.Required("_fade", &KnightsTournamentStateDialog::_fade);
}

void KnightsTournamentStateDialog::InitStartState() {
  InitState(State::Start, {kTitleText, kStartText, kJoinLabel}, false);
}

void KnightsTournamentStateDialog::InitFinishState() {
  InitState(State::Finish, {kTitleText, kNextLeagueText, kJoinLabel}, false);
}

void KnightsTournamentStateDialog::InitLoseState(bool enableFade) {
  // Read once, so that label and close button agree: with time left the player sees the retry
  // label and keeps the close button; without it, the acknowledge label and no close button.
  const bool hasTime = Model().remainingTime > 0;
  InitState(State::Lose, {kOverTitleText, kLoseText, hasTime ? kRetryLabel : kAcknowledgeLabel}, enableFade);
  if (!hasTime) _closeButton->HideScale(false);
}

void KnightsTournamentStateDialog::InitEndState() {
  InitState(State::End, {kOverTitleText, kEndText, kAcknowledgeLabel}, true);
  _closeButton->HideScale(false);
}

void KnightsTournamentStateDialog::InitState(State state, const Wording& wording, bool enableFade) {
  _stateDialog = state;
  // Remembers whether there was time at setup. A dialog opened with 5 seconds left ends the
  // tournament at 0, while one opened at 0 stays until the player answers it.
  _canBeClosedIfTimeRunsOut = Model().remainingTime > 0;
  BaseInit(wording);
  _fade->Init();
  // Called by hand so that the fade covers the scene from the start, without waiting for the
  // canvas to change size. It comes after the fade's `Init` and before the fade is enabled.
  OnChangeCanvasSize();
  if (enableFade) _fade->EnableFade(kFadeIntensity, kFadeTime, kFadeDelay);
}

void KnightsTournamentStateDialog::OnChangeCanvasSize() {
  CoverScene(_fade->Node());
}

void KnightsTournamentStateDialog::Tick() {
  TournamentStateDialog::Tick();
  _activityTimer->SetTime(Model().remainingTime);
  // `WillBeHide` keeps this from firing again on later ticks, when the dialog is already on its
  // way out and the time is still at zero.
  if (Model().remainingTime <= 0 && _canBeClosedIfTimeRunsOut && !WillBeHide()) JoinOrEnd(false);
}

Tournament& KnightsTournamentStateDialog::Model() const {
  return KnightsRace();
}

const TournamentStateDialog::Route& KnightsTournamentStateDialog::GetRoute() const {
  static constexpr Route kRoute{.queueMarker = ui::DialogQueue::knights_tournament,
                                .openMainDialog = OpenKnightsTournament,
                                .reopen = events::strip::TournamentsController::OpenKnightsTournamentStateDialog,
                                .queuedMainDelay = 0.4f,
                                .editUserDelay = 0.4f};
  return kRoute;
}

void KnightsTournamentStateDialog::OnClickContinueButton() {
  // Asks the race for its present state, so a dialog that outlived the active race passes false
  // whatever its label says.
  JoinOrEnd(KnightsRace().GetTournamentState() == KnightsTournamentState::Active);
}

void KnightsTournamentStateDialog::WhenJoinFailed() {
  // Opens the error at once, where the archers dialog first waits until it is hidden.
  OpenErrorConnectDialog(GetRoute());
}

}  // namespace game::tournaments
