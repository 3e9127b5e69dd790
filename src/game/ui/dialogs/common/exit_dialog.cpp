#include "game/ui/dialogs/common/exit_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "game/board/generators/game_screen.h"
#include "game/profile/save_status.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/shell/text/text_format.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/widgets/string_getter.h"
#include "platform/preferences.h"

namespace game::ui {
namespace {

constexpr int kTextSaved = 10150;
constexpr int kTextNotSaved = 10194;

}  // namespace

REGISTER_CLASS(ExitDialog);

void ExitDialog::Describe(Fields<ExitDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_stayButton", &ExitDialog::_stayButton);
  fields.Required("_exitButton", &ExitDialog::_exitButton);
  fields.Required("_message", &ExitDialog::_message);
}

void ExitDialog::Init() {
  ListenTo(_stayButton, _exitButton);
  // Whether the save got through is known only once it has been tried, so the message waits for the write.
  SaveEverything();
  ShowSaveState();
}

void ExitDialog::Tick() {
  Dialog::Tick();
  ShowSaveState();
}

bool ExitDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _stayButton)) StayInGame();
  if (IsPressed(selectedObj, _exitButton)) ExitInGame();
  return true;
}

void ExitDialog::SaveEverything() {
  App().User().Save(false);
  App().MainScene()->GameScreen->Save(false);
  App().CloudSaveController().Save(false);
  profile::SaveStatus::CommitNow();
}

void ExitDialog::ShowSaveState() {
  const platform::SaveFailure* failure = profile::SaveStatus::Failure();
  if (!_shown.Update(failure)) return;
  if (failure) {
    _message->SetContent(shell::FormatText(kTextNotSaved, profile::SaveStatus::Reason(*failure)));
  } else {
    _message->SetTextId(kTextSaved);
    _message->LoadText();
  }
}

void ExitDialog::ExitInGame() {
  // One last try at what is still unwritten, for a disk that has room again by now.
  profile::SaveStatus::CommitNow();
  Runtime::Current().RequestQuit();
}

}  // namespace game::ui
