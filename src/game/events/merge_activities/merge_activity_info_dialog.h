#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class ActivityTimer;
}

namespace game::events {

class MergeActivity;
class Scenery;

// Announces a merge activity that has just begun, and leads on to its dialog.
class MergeActivityInfoDialog : public ui::Dialog {
 public:
  static void Describe(Fields<MergeActivityInfoDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  Ref<engine::Button> _continueButton;
  Ref<Canvas> _headerCanvas;
  Ref<ui::ActivityTimer> _activityTimer;
  Ref<Scenery> _scenery;

  Ref<MergeActivity> _activity;
  bool _needBlinkIcon = false;
};

}  // namespace game::events
