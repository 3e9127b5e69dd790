#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// What the back key opens. It saves everything as it opens, whatever the player then decides.
class ExitDialog : public Dialog {
 public:
  static void Describe(Fields<ExitDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void StayInGame() { Hide(true); }
  static void ExitInGame();

  Ref<AnimatedButton> _stayButton;
  Ref<AnimatedButton> _exitButton;
};

}  // namespace game::ui
