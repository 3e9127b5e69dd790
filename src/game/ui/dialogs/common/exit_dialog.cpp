#include "game/ui/dialogs/common/exit_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/core/runtime.h"
#include "game/board/generators/game_screen.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/services/cloud_save_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::ui {

REGISTER_CLASS(ExitDialog);

void ExitDialog::Describe(Fields<ExitDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_stayButton", &ExitDialog::_stayButton);
  fields.Required("_exitButton", &ExitDialog::_exitButton);
}

void ExitDialog::Init() {
  ListenTo(_stayButton, _exitButton);
  App().User().Save(false);
  App().MainScene()->GameScreen->Save(false);
  App().CloudSaveController().Save(false);
}

bool ExitDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _stayButton)) StayInGame();
  if (IsPressed(selectedObj, _exitButton)) ExitInGame();
  return true;
}

void ExitDialog::ExitInGame() {
  Runtime::Current().RequestQuit();
}

}  // namespace game::ui
