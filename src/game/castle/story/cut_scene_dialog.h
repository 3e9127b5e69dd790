#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class Fade;
}

namespace game::castle {

namespace CutScene {
class Bubble;
}

// The opening of the story, in six pictures that taps turn. Each picture is a state of the animator, whose clip asks
// for the picture's text.
class CutSceneDialog : public ui::Dialog {
 public:
  static void Describe(Fields<CutSceneDialog>& fields);

  void Init() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool Hide(bool needRemove) override;
  void OnChangeCanvasSize() override;

  // For the clips.
  void ChangeBubbleText(const std::string& frameName);
  void HideBubble();
  void SkipDialog() { Hide(true); }

 private:
  void Tick() override;
  void OnShownComplete() override;

  void FitScenes();
  void ShowNextScene();

  Ref<ui::Fade> _fade;
  Ref<SceneObject> _scenes;
  Ref<ui::AnimatedButton> _skipButton;
  Ref<CutScene::Bubble> _bubble;
  bool _willBeRemove = false;
};

}  // namespace game::castle
