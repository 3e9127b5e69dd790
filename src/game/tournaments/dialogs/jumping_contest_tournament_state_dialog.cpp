/*
 * Sets up the jumping contest's dialog in one of four states and gives the shared tournament
 * dialog its model and route. The public `Init` forms all go through `InitState`, which picks the
 * wording; the win and lose forms also clear the matching flag in the model. The continue button
 * goes by the contest's state at the moment of the click, not by the state the dialog was opened
 * in.
 */
#include "game/tournaments/dialogs/jumping_contest_tournament_state_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/tournaments/jumping/jumping_contest_tournament.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

constexpr int kTitleText = 674;
constexpr int kStartText = 675;
constexpr int kEndText = 676;
constexpr int kWinText = 677;
constexpr int kLoseText = 678;
constexpr int kStartLabel = 634;
constexpr int kAcknowledgeLabel = 529;

}  // namespace

REGISTER_CLASS(JumpingContestTournamentStateDialog);

void JumpingContestTournamentStateDialog::InitStartState() {
  InitState(State::Start, kStartText);
}

void JumpingContestTournamentStateDialog::InitLoseState() {
  InitState(State::Lose, kLoseText);
  // The flag is cleared during setup and not on a button press, so it is already gone however the
  // dialog is closed.
  JumpingContest().SetWasLoseStage(false);
}

void JumpingContestTournamentStateDialog::InitWinState() {
  InitState(State::Win, kWinText);
  // Cleared during setup, like the flag for a lost stage.
  JumpingContest().SetWasWinEvent(false);
}

void JumpingContestTournamentStateDialog::InitEndState() {
  InitState(State::End, kEndText);
  // Hidden only for the ending; the three invitations leave the close button as `BaseInit` set it.
  _closeButton->HideScale(false);
}

void JumpingContestTournamentStateDialog::InitState(State state, int description) {
  _stateDialog = state;
  // Start, Lose and Win differ only in their description and share label 634, since each invites
  // to a run. End has label 529.
  BaseInit({kTitleText, description, state == State::End ? kAcknowledgeLabel : kStartLabel});
  _activityTimer->Node().SetActive(false);
}

void JumpingContestTournamentStateDialog::Tick() {
  TournamentStateDialog::Tick();
  // Only the plain offer makes this check; Win and Lose are invitations as well, but do not ask
  // for it here.
  if (_stateDialog == State::Start) HideWhenTimeIsOver();
}

Tournament& JumpingContestTournamentStateDialog::Model() const {
  return JumpingContest();
}

const TournamentStateDialog::Route& JumpingContestTournamentStateDialog::GetRoute() const {
  using StripController = events::strip::TournamentsController;
  static constexpr Route kRoute{.queueMarker = ui::DialogQueue::jumping_contest_tournament,
                                .openMainDialog = StripController::OpenJumpingContestTournamentDialog,
                                .reopen = StripController::OpenJumpingContestTournamentStateDialog,
                                .queuedMainDelay = ui::DialogsController::kQueuedDelay,
                                .editUserDelay = 0.4f};
  return kRoute;
}

void JumpingContestTournamentStateDialog::OnClickContinueButton() {
  // If the contest stops being active while an offer is open, the click passes false, even though
  // the label still invites to a run.
  JoinOrEnd(JumpingContest().GetTournamentState() == JumpingContestTournamentState::Active);
}

}  // namespace game::tournaments
