/*
 * Matches three tournament buttons to the state of their tournaments and decides which dialog, if
 * any, each tournament should open now. Init hooks state changes to the button updates and
 * force-open requests to the checks; OnReadyForInteraction runs the same checks once the board can
 * be used. A check reads the tournament's state and remaining time, then opens a dialog, queues
 * itself behind other dialogs or reports false. The openers are static and hold no state, so the
 * buttons are all that the controller itself remembers. A state change of the jumping contest also
 * creates or completes its order.
 */
#include "game/events/strip/tournaments_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/events/strip/tournament_items.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/shell/log.h"
#include "game/tournaments/archers/archers_tournament_dialog.h"
#include "game/tournaments/dialogs/archers_tournament_state_dialog.h"
#include "game/tournaments/dialogs/jumping_contest_tournament_state_dialog.h"
#include "game/tournaments/dialogs/knights_tournament_state_dialog.h"
#include "game/tournaments/local_tournaments.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::events::strip {
namespace {

using tournaments::ArchersDuel;
using tournaments::JumpingContest;
using tournaments::KnightsRace;
using ArchersState = tournaments::ArchersTournamentState;
using ContestState = tournaments::JumpingContestTournamentState;
using KnightsState = tournaments::KnightsTournamentState;
using ArchersStateDialog = tournaments::ArchersTournamentStateDialog;
using ContestStateDialog = tournaments::JumpingContestTournamentStateDialog;
using KnightsStateDialog = tournaments::KnightsTournamentStateDialog;
using ui::TypeDialog;

// Used for checks that the controller starts itself: on readiness, on a request and from the
// dialog queue.
constexpr float kCheckDelay = 1;

// The archers and contest checks call this themselves. The knights check does not, so for a
// knights request the test in CheckOnRequest is the one that counts.
bool IsBoardScreenReady() {
  return board::BoardScreen().IsEnable() && board::BoardScreen().IsReadyForInteraction();
}

// `init` puts the dialog into the state that it is to be shown in.
template <class T>
void Open(TypeDialog type, float delay, auto init) {
  const Ref<T> dialog = Dialogs().CreateDialog(type).As<T>();
  if (!dialog) return;
  // std::invoke lets `init` be a pointer to a member function or a lambda taking the dialog. It
  // runs before Show, so the dialog first appears with its state already set.
  std::invoke(init, *dialog);
  dialog->Show(delay);
}

// `item` is a reference to the controller's field, so a button made here is kept for later calls.
// While a button is unwanted and was never made, nothing is created.
template <class Item>
void UpdateButton(Ref<Item>& item, std::string_view name, bool isWanted, bool smoothly) {
  if (isWanted && !item) {
    const std::string path = fmt::format("Scene/Screens/Game/Events/Tournaments/{}", name);
    item = Strip().CreateEventItem<Item>(orders::SlotType::kTournament, path, [](Item& made) { made.Init(); });
  }
  // Leaving when the button is already as wanted makes repeated updates harmless: two state
  // changes that both want it shown start only one show.
  if (!item || item->IsShown() == isWanted) return;
  isWanted ? Strip().ShowEventItem(item, smoothly) : Strip().HideEventItem(item, smoothly);
}

// For a state that no dialog belongs to.
bool DropRequest(tournaments::Tournament& tournament) {
  shell::Log::Assert();
  // The flag is cleared so that the request does not stay raised in a state that cannot serve it.
  // The false result lets a check return this call directly.
  tournament.SetNeedForceOpenDialog(false);
  return false;
}

}  // namespace

// The buttons first take their places without animation; the state changes subscribed to
// afterwards animate them.
void TournamentsController::Init() {
  UpdateStates(false);
  KnightsRace().OnChangeState.Add({this, [this] { UpdateStateKnightTournamentItem(true); }});
  ArchersDuel().OnChangeState.Add({this, [this] { UpdateStateArchersTournamentItem(true); }});
  // The contest has its own handler because its state also drives orders, not just a button.
  JumpingContest().OnChangeState.Add({this, &TournamentsController::OnOnChangeStateJumpingContestTournament});
  CheckOnRequest(KnightsRace(), &TournamentsController::CheckNeedOpenKnightsTournamentDialog);
  CheckOnRequest(ArchersDuel(), &TournamentsController::CheckNeedOpenArchersTournamentDialog);
  CheckOnRequest(JumpingContest(), &TournamentsController::CheckNeedOpenJumpingContestTournamentDialog);
}

// The results are ignored on purpose: a dialog opened for one tournament does not keep the next
// from being checked.
void TournamentsController::OnReadyForInteraction() {
  CheckNeedOpenKnightsTournamentDialog(kCheckDelay);
  CheckNeedOpenArchersTournamentDialog(kCheckDelay);
  CheckNeedOpenJumpingContestTournamentDialog(kCheckDelay);
  UpdateStates(true);
}

// ---- Buttons

void TournamentsController::UpdateStates(bool smoothly) {
  UpdateStateKnightTournamentItem(smoothly);
  UpdateStateArchersTournamentItem(smoothly);
  UpdateStateJumpingContestTournamentItem(smoothly);
}

void TournamentsController::UpdateStateKnightTournamentItem(bool smoothly) {
  UpdateButton(_knightTournamentItem, "KnightTournamentItem", KnightsRace().IsActiveTournament(), smoothly);
}

void TournamentsController::UpdateStateArchersTournamentItem(bool smoothly) {
  // Any state but Disabled keeps the button, so it stays through the opponent search and after a
  // completed stage, not only during a running duel.
  const bool isWanted = ArchersDuel().GetTournamentState() != ArchersState::Disabled;
  UpdateButton(_archersTournamentItem, "ArchersTournamentItem", isWanted, smoothly);
}

void TournamentsController::UpdateStateJumpingContestTournamentItem(bool smoothly) {
  UpdateButton(_jumpingContestTournamentItem, "JumpingContestTournamentItem", JumpingContest().IsActiveTournament(),
               smoothly);
}

// ---- What is owed

void TournamentsController::CheckOnRequest(tournaments::Tournament& tournament, Check check) {
  const auto onRequest = [this, check] {
    // A request that arrives while the board is not ready is not stored here.
    // OnReadyForInteraction later runs the same check, which looks at the tournament afresh.
    if (IsBoardScreenReady()) (this->*check)(kCheckDelay);
  };
  tournament.OnNeedForceOpenDialog.Add({this, onRequest});
}

// Queues the check, not its outcome, so state and time are read again when its turn comes, with
// kCheckDelay in place of the first caller's delay. True means that it was queued; the checks then
// return false, as nothing has opened yet.
bool TournamentsController::QueueIfBusy(Check check, std::string_view marker) {
  return Dialogs().QueueIfBusy({this, [this, check] { return (this->*check)(kCheckDelay); }}, marker);
}

// Unlike the other two, it does not wait for the board screen.
bool TournamentsController::CheckNeedOpenKnightsTournamentDialog(float delay) {
  tournaments::KnightsTournament& race = KnightsRace();
  // These tests come before the queue, so a race that is inactive or already on screen leaves no
  // check waiting there.
  const bool isOpen = Dialogs().IsHaveDialog(TypeDialog::KnightsTournament) ||
                      Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentState) ||
                      Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentReward);
  if (isOpen || !race.IsActiveTournament()) return false;
  if (QueueIfBusy(&TournamentsController::CheckNeedOpenKnightsTournamentDialog, ui::DialogQueue::knights_tournament)) {
    return false;
  }

  // An active race opens its dialog only on request, and the time left plays no part here: it
  // matters only in the Await state below.
  if (race.GetTournamentState() == KnightsState::Active) {
    return race.needForceOpenDialog && Dialogs().OpenDialog(TypeDialog::KnightsTournament, delay);
  }
  if (race.GetTournamentState() != KnightsState::Await) return DropRequest(race);
  // Running out of time comes before the notice test. With remainingTime at 0 and the notice
  // already given, the lose dialog still opens; with time left and the notice given, nothing does.
  if (race.remainingTime <= 0) {
    OpenKnightsTournamentLoseStageDialog(delay);
  } else if (!race.GetWasNotice()) {
    OpenKnightsTournamentStateDialog(delay);
  } else {
    return false;
  }
  return true;
}

bool TournamentsController::CheckNeedOpenArchersTournamentDialog(float delay) {
  tournaments::ArchersTournament& duel = ArchersDuel();
  const ArchersState state = duel.GetTournamentState();
  if (!IsBoardScreenReady() || state == ArchersState::Disabled) return false;
  if (QueueIfBusy(&TournamentsController::CheckNeedOpenArchersTournamentDialog, ui::DialogQueue::archer_tournament)) {
    return false;
  }

  // Time is tested before state, so a duel in CompleteStage with remainingTime at 0 gets the end
  // dialog, not its result.
  if (duel.remainingTime <= 0) {
    OpenArchersTournamentEndDialog(delay);
  } else if (state == ArchersState::CompleteStage || (state == ArchersState::Active && duel.needForceOpenDialog)) {
    OpenArchersTournamentDialog(delay);
  } else if (state == ArchersState::SearchOpponent && !duel.GetWasNotice()) {
    OpenArchersTournamentStateDialog(delay);
  } else {
    // Active without a request, and SearchOpponent after its notice, are ordinary waiting states
    // and leave the request alone. CompleteStage cannot get here, since the branches above take
    // it.
    return state == ArchersState::Active || state == ArchersState::SearchOpponent ? false : DropRequest(duel);
  }
  return true;
}

bool TournamentsController::CheckNeedOpenJumpingContestTournamentDialog(float delay) {
  tournaments::JumpingContestTournament& contest = JumpingContest();
  const ContestState state = contest.GetTournamentState();
  if (!IsBoardScreenReady() || state == ContestState::Disabled) return false;
  if (QueueIfBusy(&TournamentsController::CheckNeedOpenJumpingContestTournamentDialog,
                  ui::DialogQueue::jumping_contest_tournament)) {
    return false;
  }

  // Same order as for the archers: expiry first, then a requested running contest, then the notice
  // for Enable. The contest has no branch for a finished stage; its state dialog picks between
  // lose, win and start.
  if (contest.remainingTime <= 0) {
    OpenJumpingContestTournamentEndDialog(delay);
  } else if (state == ContestState::Active && contest.needForceOpenDialog) {
    OpenJumpingContestTournamentDialog(delay);
  } else if (state == ContestState::Enable && !contest.GetWasNotice()) {
    OpenJumpingContestTournamentStateDialog(delay);
  } else {
    return state == ContestState::Active || state == ContestState::Enable ? false : DropRequest(contest);
  }
  return true;
}

// ---- Dialogs

void TournamentsController::OpenKnightsTournamentStateDialog(float delay) {
  Open<KnightsStateDialog>(TypeDialog::KnightsTournamentState, delay, &KnightsStateDialog::InitStartState);
}

void TournamentsController::OpenKnightsTournamentLoseStageDialog(float delay) {
  // The start and lose states share one dialog type, so a start dialog still on screen also stops
  // the lose dialog.
  if (Dialogs().IsHaveDialog(TypeDialog::KnightsTournamentState)) return;
  // Read before Open creates the new dialog, so that the dialog cannot count itself. Capturing it
  // by reference below works because Open calls the lambda before returning.
  const bool enableFade = Dialogs().IsAnyDialogOpen();
  Open<KnightsStateDialog>(TypeDialog::KnightsTournamentState, delay,
                           [&](KnightsStateDialog& dialog) { dialog.InitLoseState(enableFade); });
}

void TournamentsController::OpenArchersTournamentStateDialog(float delay) {
  Open<ArchersStateDialog>(TypeDialog::ArchersTournamentState, delay, &ArchersStateDialog::InitStartState);
}

void TournamentsController::OpenArchersTournamentDialog(float delay) {
  using DuelDialog = tournaments::ArchersTournamentDialog;
  // The state is read again here, so callers need not say which view they want: CompleteStage
  // gives the result, anything else the default view.
  const bool isDecided = ArchersDuel().GetTournamentState() == ArchersState::CompleteStage;
  Open<DuelDialog>(TypeDialog::ArchersTournament, delay,
                   isDecided ? &DuelDialog::InitWinLose : &DuelDialog::InitDefault);
}

void TournamentsController::OpenArchersTournamentEndDialog(float delay) {
  if (Dialogs().IsHaveDialog(TypeDialog::ArchersTournamentState)) return;
  Open<ArchersStateDialog>(TypeDialog::ArchersTournamentState, delay, &ArchersStateDialog::InitEndState);
}

void TournamentsController::OpenJumpingContestTournamentStateDialog(float delay) {
  // The order sets the priority: a lost stage hides a won event, and the start state is used only
  // when neither flag is set.
  const auto init = JumpingContest().wasLoseStage  ? &ContestStateDialog::InitLoseState
                    : JumpingContest().wasWinEvent ? &ContestStateDialog::InitWinState
                                                   : &ContestStateDialog::InitStartState;
  Open<ContestStateDialog>(TypeDialog::JumpingContestTournamentState, delay, init);
}

void TournamentsController::OpenJumpingContestTournamentDialog(float delay) {
  Dialogs().OpenDialog(TypeDialog::JumpingContestTournament, delay);
}

void TournamentsController::OpenJumpingContestTournamentEndDialog(float delay) {
  if (Dialogs().IsHaveDialog(TypeDialog::JumpingContestTournamentState)) return;
  Open<ContestStateDialog>(TypeDialog::JumpingContestTournamentState, delay, &ContestStateDialog::InitEndState);
}

// ---- The jumping contest's orders

void TournamentsController::OnOnChangeStateJumpingContestTournament() {
  UpdateStateJumpingContestTournamentItem(true);
  const Ref<orders::TasksController> tasks = Strip().TasksController();
  if (JumpingContest().GetTournamentState() == ContestState::Active) {
    tasks->TryCreateJumpingContestTournamentTask(true, true);
    // Runs after the creation so that the new order is included in the sorting.
    tasks->UpdateCompletedAndSortingTaskItems(true);
  } else {
    // Every state other than Active ends up here, so the contest's order goes as soon as the
    // contest stops running.
    tasks->ForceCompleteTaskItemByType({orders::TypeTask::JumpingContest});
  }
}

void TournamentsController::OnTaskJumpingContestTournamentComplete(const std::shared_ptr<orders::TaskData>& taskData) {
  JumpingContest().OnStartTaskComplete(taskData);
}

void TournamentsController::OnStartJumpingContestTournamentTaskComplete(Ref<orders::TaskItem> taskItem) {
  // The contest is told before the button is looked at, so a missing button costs only the star
  // effect and not the progress.
  JumpingContest().OnStartTaskComplete();
  if (!_jumpingContestTournamentItem) return shell::Log::Assert();
  _jumpingContestTournamentItem->PlayStarFx(taskItem->Node().WorldPosition());
}

}  // namespace game::events::strip
