#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::ui {
class Fade;
}

namespace game::events {

// The rules of a season, as pictures that appear one after another over its own dimming.
class BattlePassAboutDialog : public ui::Dialog {
 public:
  static void Describe(Fields<BattlePassAboutDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;
  bool EmptyClickHandler() override;
  void OnChangeCanvasSize() override;

 private:
  void OnShownComplete() override;
  // Gives the length of the clip.
  float PlayContent(const std::string& clip);

  Ref<ui::Fade> _fade;
  Ref<Animator> _gamePlayOrderAnimator;
  Ref<ui::AnimatedButton> _closeButton;
};

}  // namespace game::events
