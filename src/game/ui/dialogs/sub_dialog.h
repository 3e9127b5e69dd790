#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

// A panel inside a dialog that pops open and folds shut apart from the dialog's own animation.
class SubDialog : public Component {
 public:
  static void Describe(Fields<SubDialog>& fields);

  void ShowDialog(Action onComplete = {});
  void HideDialog(bool smoothly, float delay = 0, Action onComplete = {});
  void TryCancelDialogScaleLtd();

  bool IsShown() const { return _isShown; }
  bool IsCompleted() const { return !_scaleXDialogLtd && !_scaleYDialogLtd; }

 private:
  Ref<SceneObject> _dialog;
  Tween _scaleXDialogLtd;
  Tween _scaleYDialogLtd;
  bool _isShown = true;
};

}  // namespace game::ui
