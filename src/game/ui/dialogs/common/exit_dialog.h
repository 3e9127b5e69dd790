#pragma once

#include "game/profile/save_status.h"
#include "game/ui/dialogs/dialog.h"

namespace game::ui {

class StringGetter;

// What the back key opens. It saves everything as it opens, whatever the player then decides, and says whether that
// got through: while the game cannot save, its message says so and why, in place of the promise that the castle will
// wait, and follows when that changes.
class ExitDialog : public Dialog {
 public:
  static void Describe(Fields<ExitDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  void StayInGame() { Hide(true); }
  static void ExitInGame();
  static void SaveEverything();
  void ShowSaveState();

  Ref<AnimatedButton> _stayButton;
  Ref<AnimatedButton> _exitButton;
  Ref<StringGetter> _message;

  // Why the message shown says that the game could not be saved, if it does.
  profile::SaveStatus::ShownReason _shown;
};

}  // namespace game::ui
