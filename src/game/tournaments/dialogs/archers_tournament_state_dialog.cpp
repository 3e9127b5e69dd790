/*
 * Sets up the dialog that offers the next archers duel or closes the ladder, and gives the shared
 * tournament dialog its model, its route and its answer to a failed join. The opener calls one of
 * the two `Init` forms, and the state chosen there decides what `Tick` and the continue button do.
 * From the offer the button joins; from the ending it switches the tournament to its disabled mode
 * and hides the dialog.
 */
#include "game/tournaments/dialogs/archers_tournament_state_dialog.h"

#include "engine/core/class_registry.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/tournaments/archers/archers_tournament.h"
#include "game/tournaments/archers/archers_tournament_dialog.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

constexpr int kTitleText = 949;
constexpr int kFirstDuelText = 948;
constexpr int kNextDuelText = 941;
constexpr int kOverTitleText = 550;
constexpr int kEndText = 938;
constexpr int kStartLabel = 634;
constexpr int kSearchLabel = 940;
constexpr int kAcknowledgeLabel = 529;

// Creates and shows the dialog in separate steps, because `InitSearch` has to run in between. If
// no dialog of this type comes back, nothing is shown.
void OpenSearchDialog(float delay) {
  const auto dialog = Dialogs().CreateDialog(ui::TypeDialog::ArchersTournament).As<ArchersTournamentDialog>();
  if (!dialog) return;
  dialog->InitSearch();
  dialog->Show(delay);
}

}  // namespace

REGISTER_CLASS(ArchersTournamentStateDialog);

void ArchersTournamentStateDialog::InitStartState() {
  _stateDialog = State::Start;
  // Stage numbers start at 1 here, while ids in the settings start at 0. Number 1 gets texts 948
  // and 634; number 2 and later get 941 and 940.
  const bool isFirst = ArchersDuel().GetCurrentStageNumber() == 1;
  BaseInit({kTitleText, isFirst ? kFirstDuelText : kNextDuelText, isFirst ? kStartLabel : kSearchLabel});
  _activityTimer->Node().SetActive(false);
}

void ArchersTournamentStateDialog::InitEndState() {
  _stateDialog = State::End;
  BaseInit({kOverTitleText, kEndText, kAcknowledgeLabel});
  _activityTimer->Node().SetActive(false);
  // With the close button hidden, the player is led to the continue button, which starts the
  // disabled mode.
  _closeButton->HideScale(false);
}

void ArchersTournamentStateDialog::Tick() {
  TournamentStateDialog::Tick();
  if (_stateDialog == State::Start) HideWhenTimeIsOver();
}

Tournament& ArchersTournamentStateDialog::Model() const {
  return ArchersDuel();
}

const TournamentStateDialog::Route& ArchersTournamentStateDialog::GetRoute() const {
  // Static, because the method returns a reference that must outlive the call.
  static constexpr Route kRoute{.queueMarker = ui::DialogQueue::archer_tournament,
                                .openMainDialog = OpenSearchDialog,
                                .reopen = events::strip::TournamentsController::OpenArchersTournamentStateDialog,
                                .queuedMainDelay = ui::DialogsController::kQueuedDelay,
                                .editUserDelay = 0};
  return kRoute;
}

void ArchersTournamentStateDialog::OnClickContinueButton() {
  if (_stateDialog == State::Start) return Join();
  Model().StartDisabledMode();
  Hide(true);
}

void ArchersTournamentStateDialog::WhenJoinFailed() {
  // The error waits until this dialog has finished hiding. The route is copied into the callback,
  // which therefore holds no pointer to the dialog.
  OnHideComplete.Add(Unowned([route = GetRoute()] { QueueErrorConnectDialog(route); }));
}

}  // namespace game::tournaments
