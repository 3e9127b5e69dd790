/*
 * Opens and folds a panel by scaling its width and height with separate tweens. Each operation
 * first cancels both tweens, so a reversal starts from the scale reached so far, while `_isShown`
 * changes at the start of the animation.
 */
#include "game/ui/dialogs/sub_dialog.h"

#include "engine/core/class_registry.h"

namespace game::ui {
namespace {

constexpr Vec2 kOpenTime{0.42f, 0.3f};
constexpr Vec2 kFoldTime{0.3f, 0.2f};

}  // namespace

REGISTER_CLASS(SubDialog);

void SubDialog::Describe(Fields<SubDialog>& fields) {
  fields.Required("_dialog", &SubDialog::_dialog);
}

void SubDialog::ShowDialog(Action onComplete) {
  TryCancelDialogScaleLtd();
  _isShown = true;
  _scaleYDialogLtd = Tween::ScaleY(_dialog, 1, kOpenTime.y).Ease(Ease::OutBack);
  // The width takes longer, 0.42 against 0.3, so it carries the completion.
  _scaleXDialogLtd = Tween::ScaleX(_dialog, 1, kOpenTime.x).Ease(Ease::OutBack).OnComplete(onComplete);
}

void SubDialog::HideDialog(bool smoothly, float delay, Action onComplete) {
  TryCancelDialogScaleLtd();
  _isShown = false;
  if (!smoothly) {
    _dialog->SetLocalScale(0);
    return onComplete();
  }
  // The height starts later so that both end together: with a delay of 0.5, the width folds from
  // 0.5 to 0.8 and the height from 0.6 to 0.8.
  _scaleXDialogLtd = Tween::ScaleX(_dialog, 0, kFoldTime.x).Delay(delay).Ease(Ease::InBack);
  _scaleYDialogLtd = Tween::ScaleY(_dialog, 0, kFoldTime.y)
                         .Delay(delay + kFoldTime.x - kFoldTime.y)
                         .Ease(Ease::InBack)
                         .OnComplete(onComplete);
}

void SubDialog::TryCancelDialogScaleLtd() {
  _scaleXDialogLtd.Cancel();
  _scaleYDialogLtd.Cancel();
}

}  // namespace game::ui
