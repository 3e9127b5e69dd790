#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {
class Focus;
}  // namespace game::ui

namespace game::castle {

// Explains where stars come from, to a player who has too few, and makes the play button blink.
class PlayToBuildLocationDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<PlayToBuildLocationDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool EmptyClickHandler() override;

 private:
  void OnShownComplete() override;
  void ShowContent(Action onComplete);
  // Nothing cancels the wait, so that the dialog leaves whatever comes after.
  void HideContent(Action onComplete);
  void PlayBlinkAnimationPlayButton();
  void StopBlinkAnimationPlayButton();

  // A highlight of the play button. It stays closed: the blink is what draws the eye.
  Ref<ui::Focus> _focus;
  Ref<Animator> _gamePlayOrderAnimator;
  // The wait for the end of the explanation.
  Tween _contentAnimationLtd;
};

}  // namespace game::castle
