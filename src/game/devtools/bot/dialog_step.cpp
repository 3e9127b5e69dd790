// How the bot gets rid of dialogs.

#include "game/devtools/game_play_test_controller.h"
#include "game/shell/log.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/dialogs/dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::devtools {
namespace {

using ui::TypeDialog;

constexpr float kSecondClickDelay = 0.5f;
constexpr float kDialogWait = 1;
constexpr float kBrokenCasketWait = 2;

// A dialog may put its close button away, to be left by another: switched off, shrunk to nothing (it may sit under a
// shrunk panel), or told to hide and still shrinking.
bool IsShown(Ref<SceneObject> control) {
  if (!control || !control->IsActiveInHierarchy()) return false;
  const Vec2 scale = control->WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const Ref<ui::AnimatedButton> button = control->Get<ui::AnimatedButton>();
  // A control without an AnimatedButton has no hidden state of its own, so being active and having
  // a size is enough.
  return !button || button->IsShown();
}

}  // namespace

bool GamePlayTestController::NeedCloseOtherDialogs() {
  return Dialogs().IsAnyDialogOpen();
}

// True means that a dialog was open, not that it is gone. The caller gives up its update in either
// case, so nothing behind the dialog is clicked.
bool GamePlayTestController::TryCloseDialogs() {
  if (!NeedCloseOtherDialogs()) return false;
  CloseOtherDialog();
  return true;
}

// One call goes through the active dialogs and deals with each by its type, then waits once for
// them together. Only a casket without its item breaks off early: the dialogs after it are left
// for a later call, and the longer wait applies.
void GamePlayTestController::CloseOtherDialog() {
  // Without the control, the dialog is hidden.
  static constexpr auto press = [](Ref<ui::Dialog> dialog, std::string_view name) {
    const Ref<SceneObject> control = FindObject(dialog, name);
    if (control) {
      Click(control);
    } else {
      shell::Log::Assert(dialog, fmt::format("no control {}", name));
      dialog->Hide(true);
    }
    return static_cast<bool>(control);
  };
  // The delay is turned into frames here, as StartDelayAction counts in frames.
  const int secondClick = GetCountFramesByTime(kSecondClickDelay);

  for (const Ref<ui::Dialog>& dialog : Dialogs().GetActiveDialogs()) {
    if (!dialog) continue;
    switch (dialog->Type()) {
      case TypeDialog::NewLocation:
        // Left to close without help; the pause at the end still applies.
        break;
      case TypeDialog::DailyRewards:
      case TypeDialog::ChestReward:
        press(dialog, "TapToGet");
        break;
      case TypeDialog::DailyTasksEnd:
        press(dialog, "TakeButton");
        break;
      case TypeDialog::PersonsDialog:
        // When the first control is missing, the dialog has already been hidden, so a second click
        // would have nothing to press.
        if (!press(dialog, "SkipMessages")) break;
        // The lambda runs after this method has returned. It can still use `press`, which is
        // static and therefore needs no capture.
        StartDelayAction(dialog, secondClick, Unowned([dialog] { press(dialog, "HideButton"); }));
        break;
      case TypeDialog::Casket:
        if (!press(dialog, "CasketItem(Clone)")) return Pause(kBrokenCasketWait);
        StartDelayAction(dialog, secondClick, {this, [this, dialog] {
                                                 // Taking the reward is the second half of opening
                                                 // the casket. If its button is missing, the dialog
                                                 // is hidden and the bot's wait is set anew from
                                                 // here.
                                                 if (!press(dialog, "TakeButton")) Pause(kBrokenCasketWait);
                                               }});
        break;
      case TypeDialog::KnightsTournamentState:
        dialog->Hide(true);
        break;
      default:
        // The button may exist and yet be put away, in which case a click would do nothing and the
        // dialog would stay. Hiding it directly covers both that and a missing button.
        if (const Ref<SceneObject> button = FindObject(dialog, "CloseButton"); IsShown(button)) {
          Click(button);
        } else {
          dialog->Hide(true);
        }
    }
  }
  Pause(kDialogWait);
}

}  // namespace game::devtools
