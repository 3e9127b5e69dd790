/*
 * Opens particular dialogs through the `Open` template, which creates the dialog, hands it its
 * arguments and shows it. The openers differ in what they do around that call: one adds a
 * callback, one ignores repeated requests, and one waits in the queue and counts its attempts.
 */
#include "game/castle/dialogs/view_locations_dialog.h"
#include "game/profile/dialogs/edit_user_dialog.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"
#include "game/ui/dialogs/common/info_dialog.h"
#include "game/ui/dialogs/common/more_game_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::ui {
namespace {

constexpr const char* kMoreGamesAttemptsFlag = "show_more_games_attempts";
constexpr int kAttemptsPerMoreGames = 3;

}  // namespace

void DialogsController::OpenInfoDialog(const std::string& header, const std::string& message) {
  Open<InfoDialog>(TypeDialog::Info, 0, header, message);
}

void DialogsController::OpenInfoDialog(int headerId, int messageId) {
  OpenInfoDialog(shell::GetText(headerId), shell::GetText(messageId));
}

// The callback is attached after `Show` has been called, and is dropped without running when no
// dialog could be created.
void DialogsController::OpenEditUserDialog(bool force, float delay, TypeDialog parent, Action onHideComplete) {
  if (const auto dialog = Open<profile::EditUserDialog>(TypeDialog::EditUser, delay, force, parent)) {
    dialog->OnHideComplete.Add(std::move(onHideComplete));
  }
}

void DialogsController::OpenViewLocationsDialog(float delay, int forceFocusLocationId, const std::string& place) {
  // A second request while the dialog is open is ignored, along with its location and place.
  if (IsHaveDialog(TypeDialog::ViewLocations)) return;
  Open<castle::ViewLocationsDialog>(TypeDialog::ViewLocations, delay, forceFocusLocationId, place);
}

void DialogsController::OpenMoreGamesDialog(TypeDialog parentDialog, bool force, float delay) {
  Open<MoreGameDialog>(TypeDialog::MoreGames, delay, parentDialog, force);
}

bool DialogsController::TryOpenMoreGamesDialog(TypeDialog parentDialog, bool force, float delay) {
  // A queued attempt gives false and is not counted yet; the retry does the counting when it finds
  // the screen free.
  if (QueueIfBusy({this, [=, this] { return TryOpenMoreGamesDialog(parentDialog, force, delay); }})) return false;
  const int count = App().User().GetFlagInt(kMoreGamesAttemptsFlag) + 1;
  App().User().SetFlag(kMoreGamesAttemptsFlag, count);
  // Stored counts 1 and 2 open nothing, 3 opens the dialog, then 6, and so on.
  if (count % kAttemptsPerMoreGames != 0) return false;
  OpenMoreGamesDialog(parentDialog, force, delay);
  return true;
}

}  // namespace game::ui
