#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {

// A dialog whose close button reports the click and hides it. A subclass's click handler calls this one first, as it
// would any base's; a click on the close button is then already dealt with.
class ClosableDialog : public Dialog {
 public:
  static void Describe(Fields<ClosableDialog>& fields);

  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnClickCloseButton() override;

 protected:
  void WhenCreated() override;

  Ref<AnimatedButton> _closeButton;
};

}  // namespace game::ui
