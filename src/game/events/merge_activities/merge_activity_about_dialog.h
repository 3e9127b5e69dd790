#pragma once

#include "game/ui/dialogs/closable_dialog.h"

namespace game::ui {
class Fade;
}

namespace game::events {

// How to play, as a few pictures that appear in turn over the activity's dialog. A tap anywhere closes it.
class MergeActivityAboutDialog : public ui::ClosableDialog {
 public:
  static void Describe(Fields<MergeActivityAboutDialog>& fields);

  void Init() override;
  bool Hide(bool needRemove) override;
  bool EmptyClickHandler() override;
  void OnChangeCanvasSize() override;

 private:
  void OnShownComplete() override;
  void HideContent(Action onComplete);

  Ref<ui::Fade> _fade;
  Ref<Animator> _gamePlayOrderAnimator;
  Tween _contentAnimationLtd;
};

}  // namespace game::events
