#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {
class Fade;
}

namespace game::side_events {

// How to play, as pictures that appear one after another over its own dimming. Once they are all there, a tap anywhere
// closes it.
class ArmorAboutDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<ArmorAboutDialog>& fields);

  void Init() override;
  // The dialog itself goes only when its content has left.
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool EmptyClickHandler() override;
  void OnChangeCanvasSize() override;

 private:
  void OnShownComplete() override;
  // Gives the length of the clip.
  float PlayContent(const std::string& clip, Action onComplete);

  Ref<ui::Fade> _fade;
  Ref<Animator> _gamePlayOrderAnimator;

  Tween _contentAnimationLtd;
  bool _isShown = false;
};

}  // namespace game::side_events
