#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class Fade;
}

namespace game::events {

class MergeActivityDialog;

// Tells the player that an activity's board is stuck. Its one button has two unequal items merged.
class MergeActivitiesNotMergeDialog : public ui::Dialog {
 public:
  static void Describe(Fields<MergeActivitiesNotMergeDialog>& fields);

  void InitMergeActivity(Ref<MergeActivityDialog> mergeActivityDialog);

  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  void OnChangeCanvasSize() override { UpdateSizeAndPositionFade(); }

 private:
  void OnShownComplete() override;
  void UpdateSizeAndPositionFade();
  void Merge();

  Ref<ui::Fade> _fade;
  Ref<ui::AnimatedButton> _mergeButton;
  Ref<MergeActivityDialog> _mergeActivityDialog;
};

}  // namespace game::events
