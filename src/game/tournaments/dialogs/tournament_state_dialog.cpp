/*
 * Runs the step between an announcement and the tournament itself: it shows the wording, joins on
 * request and sends the player on. A join goes from JoinOrEnd through Join to the model, which
 * answers in WhenJoined or in the failure callback, and either way the dialog hides itself. What
 * follows, be it the profile editor, the main dialog or the connection error, is opened by static
 * functions that work from a copied Route, because they may wait in the queue until this object is
 * gone.
 */
#include "game/tournaments/dialogs/tournament_state_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/profile/internet_user_data.h"
#include "game/profile/user.h"
#include "game/shell/text/text_extensions.h"
#include "game/tournaments/tournament.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/common/tournament_connect_error_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::tournaments {
namespace {

constexpr float kJoinIgnoreTime = 2;
constexpr float kNextDialogDelay = 0.4f;
constexpr float kRetryDelay = 1;

// Runs `open` once no dialog is left, unless none is open now.
bool QueueIfBusy(std::string_view marker, Action open) {
  // The action is copied into the retry, since the queue may call it long after this function has
  // returned.
  const auto retry = [open] {
    open();
    return true;
  };
  return Dialogs().QueueIfBusy(Unowned(retry), marker);
}

}  // namespace

void TournamentStateDialog::Describe(Fields<TournamentStateDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_header", &TournamentStateDialog::_header);
  fields.Required("_description", &TournamentStateDialog::_description);
  fields.Required("_continueButton", &TournamentStateDialog::_continueButton);
  fields.Required("_activityTimer", &TournamentStateDialog::_activityTimer);
}

void TournamentStateDialog::BaseInit(const Wording& wording) {
  ListenTo(_continueButton);
  Model().SetNeedForceOpenDialog(false);
  shell::SetLocalizedText(_header, wording.header);
  shell::SetLocalizedText(_description, wording.description);
  shell::SetLocalizedText(_continueButton->Text(), wording.continueLabel);
}

void TournamentStateDialog::OnShownComplete() {
  ClosableDialog::OnShownComplete();
  if (IsInvitation()) Model().SetWasNotice(true);
}

bool TournamentStateDialog::Hide(bool needRemove) {
  // A second call returns false, so the hiding runs once although both a press and the clock can
  // ask for it.
  if (WillBeHide()) return false;
  SetWillBeHide(true);
  return ClosableDialog::Hide(needRemove);
}

bool TournamentStateDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _continueButton)) OnClickContinueButton();
  return true;
}

void TournamentStateDialog::HideWhenTimeIsOver() {
  _activityTimer->SetTime(Model().remainingTime);
  if (Model().remainingTime <= 0) Hide(true);
}

// ---- Joining

void TournamentStateDialog::JoinOrEnd(bool isStageRunning) {
  const bool hasTime = Model().remainingTime > 0;
  // Join hides the dialog later, when the answer comes. With time left and a stage running, hiding
  // is all that remains to do; without time, a tournament that is still active is switched off
  // first.
  if (hasTime && !isStageRunning) return Join();
  if (!hasTime && Model().IsActiveTournament()) Model().StartDisabledMode();
  Hide(true);
}

void TournamentStateDialog::Join() {
  // Both answers clear the flag, so one request at most is out at a time.
  if (_waitingResponseFromServer) return;
  _waitingResponseFromServer = true;
  SetIgnoreTime(kJoinIgnoreTime);
  const auto onFailed = [this](const ErrorInfo&) {
    _waitingResponseFromServer = false;
    WhenJoinFailed();
    Hide(true);
  };
  Model().StartActiveMode({this, &TournamentStateDialog::WhenJoined}, {this, onFailed});
}

void TournamentStateDialog::WhenJoined() {
  _waitingResponseFromServer = false;
  // This dialog takes the player on to the main dialog itself. A request to open it by itself, made by the start of the
  // race, would otherwise be served as well by a check still waiting in the queue, and the race would open twice.
  Model().SetNeedForceOpenDialog(false);
  // A player who has not edited the profile yet does so first, and the main dialog then follows
  // from the editor's callback.
  if (Player().InternetUserData().wasEditProfile) {
    OpenMainDialog(GetRoute(), kNextDialogDelay);
  } else {
    OpenEditUserDialog(GetRoute());
  }
  Hide(true);
}

void TournamentStateDialog::WhenJoinFailed() {
  QueueErrorConnectDialog(GetRoute());
}

void TournamentStateDialog::OpenMainDialog(const Route& route, float delay) {
  // When the queue runs this again it tests for open dialogs once more, and then uses the route's
  // queued delay instead of the one asked for here.
  if (QueueIfBusy(route.queueMarker, Unowned([route] { OpenMainDialog(route, route.queuedMainDelay); }))) return;
  route.openMainDialog(delay);
}

void TournamentStateDialog::OpenEditUserDialog(const Route& route) {
  if (QueueIfBusy(route.queueMarker, Unowned([route] { OpenEditUserDialog(route); }))) return;
  Dialogs().OpenEditUserDialog(true, route.editUserDelay, ui::TypeDialog::None,
                               Unowned([route] { OpenMainDialog(route, kNextDialogDelay); }));
}

void TournamentStateDialog::QueueErrorConnectDialog(const Route& route) {
  if (QueueIfBusy(route.queueMarker, Unowned([route] { QueueErrorConnectDialog(route); }))) return;
  OpenErrorConnectDialog(route);
}

void TournamentStateDialog::OpenErrorConnectDialog(const Route& route) {
  const auto dialog =
      Dialogs().Open<ui::TournamentConnectErrorDialog>(ui::TypeDialog::TournamentConnectError, kNextDialogDelay);
  // Only the function pointer is captured, so the retry depends neither on this dialog nor on the
  // route.
  if (dialog) dialog->OnTryConnect = Unowned([reopen = route.reopen] { reopen(kRetryDelay); });
}

}  // namespace game::tournaments
