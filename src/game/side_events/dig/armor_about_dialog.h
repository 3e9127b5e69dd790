#pragma once

#include "game/ui/dialogs/about_dialog.h"

namespace game::side_events {

// How to play, as pictures that appear one after another. Only once they are all there does a tap close it.
class ArmorAboutDialog : public ui::AboutDialog {
 public:
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool EmptyClickHandler() override;

 private:
  void OnContentShown() override { _isShown = true; }

  bool _isShown = false;
};

}  // namespace game::side_events
