#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// Says that a tournament could not be joined, and offers another try.
class TournamentConnectErrorDialog : public Dialog {
 public:
  static void Describe(Fields<TournamentConnectErrorDialog>& fields);

  // Runs once the dialog has hidden.
  Action OnTryConnect;

  void Init() override { ListenTo(_closeButton, _tryButton); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void TryConnect();

  Ref<AnimatedButton> _closeButton;
  Ref<AnimatedButton> _tryButton;
};

}  // namespace game::ui
