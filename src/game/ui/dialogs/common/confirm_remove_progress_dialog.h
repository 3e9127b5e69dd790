#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// The last question before the whole game is wiped, on the server and on the device. Declining it leads back to the
// options.
class ConfirmRemoveProgressDialog : public Dialog {
 public:
  static void Describe(Fields<ConfirmRemoveProgressDialog>& fields);

  void Init() override { ListenTo(_closeButton, _confirmButton); }
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Confirm();

  Ref<AnimatedButton> _closeButton;
  Ref<AnimatedButton> _confirmButton;
};

}  // namespace game::ui
