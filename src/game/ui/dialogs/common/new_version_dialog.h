#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {

// Says that there is a new version, and leads to its page in the store.
class NewVersionDialog : public ClosableDialog {
 public:
  static void Describe(Fields<NewVersionDialog>& fields);

  void Init() override { ListenTo(_openStoreButton); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void OpenStore();

  Ref<AnimatedButton> _openStoreButton;
};

}  // namespace game::ui
