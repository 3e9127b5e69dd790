#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// Says that a newer save was found. The cloud save applies it once this has hidden.
class CloudSaveDialog : public Dialog {
 public:
  static void Describe(Fields<CloudSaveDialog>& fields);

  void Init() override { ListenTo(_okButton); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  Ref<AnimatedButton> _okButton;
};

}  // namespace game::ui
