#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// Asks before a generator or a factory goes into the storage.
class StorageConfirmationDialog : public Dialog {
 public:
  static void Describe(Fields<StorageConfirmationDialog>& fields);

  void Init(Action onConfirm, Action onReject);
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void OnReject();
  void OnConfirm();

  Ref<AnimatedButton> _closeButton;
  Ref<AnimatedButton> _confirmButton;
  Action _onConfirm;
  Action _onReject;
};

}  // namespace game::ui
