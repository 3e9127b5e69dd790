/*
 * Drives a bar and its label from one pair of numbers with the same timing, so that they move
 * together. Showing and hiding scale the whole widget through one shared tween.
 */
#include "game/ui/widgets/progress/progress_bar.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::ui {
namespace {

constexpr float kScaleTime = 0.3f;

}  // namespace

REGISTER_CLASS(ProgressBar);

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
  fields.Required("_progressFilled", &ProgressBar::_progressFilled);
  fields.Required("_progressLabel", &ProgressBar::_progressLabel);
}

void ProgressBar::SetProgress(int from, int to, bool smoothly, float time, float delay, Action onComplete,
                              Action onUpdate, Ease easy) {
  // 3 out of 10 fills 0.3 of the bar. A total of 0 or less gives an empty bar instead of a
  // division by zero.
  const float share = to > 0 ? static_cast<float>(from) / static_cast<float>(to) : 0;
  // The bar gets no callback, since the label calls `onComplete` and it would otherwise be called
  // twice.
  _progressFilled->SetProgress(share, smoothly, time, delay, nullptr, easy);
  _progressLabel->SetProgress(from, to, smoothly, time, delay, onComplete, onUpdate, easy);
}

void ProgressBar::Show(bool smoothly) {
  Pop(true, smoothly, kScaleTime).Scale(_scaleLtd, this, kOne);
}

void ProgressBar::Hide(bool smoothly) {
  Pop(false, smoothly, kScaleTime).Scale(_scaleLtd, this, kZero);
}

}  // namespace game::ui
