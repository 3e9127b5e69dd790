#pragma once

#include "engine/animation/tween.h"
#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {

class Fade;

// Explains a game in a few pictures over a dimming of its own. The pictures are all in the template, whose animator
// brings them in once the dialog is shown and takes them away before it hides; the dialog itself goes only when they
// have left. A tap anywhere closes it.
class AboutDialog : public ClosableDialog {
 public:
  static void Describe(Fields<AboutDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool EmptyClickHandler() override;
  void OnChangeCanvasSize() override;

 protected:
  void OnShownComplete() override;
  // Once the pictures are all there.
  virtual void OnContentShown() {}
  // Plays one of the animator's clips and gives its length. `onComplete` is called at its end, unless another clip
  // is played first.
  float PlayContent(const std::string& clip, Action onComplete = {});
  void FadeIn();

 private:
  Ref<Fade> _fade;
  Ref<Animator> _gamePlayOrderAnimator;
  Tween _contentAnimationLtd;
};

}  // namespace game::ui
