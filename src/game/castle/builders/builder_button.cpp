/*
 * Animates a builder's button: its scale, its position and its progress ring can run at the same
 * time. The scale and the position each have a tween of their own here, and the ring is driven
 * through its widget. The last progress is stored apart from the ring's visibility.
 */
#include "game/castle/builders/builder_button.h"

#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/progress/progress_filled.h"

namespace game::castle {
namespace {

constexpr float kProgressTime = 0.4f;

}  // namespace

REGISTER_CLASS(BuilderButton);

void BuilderButton::Describe(Fields<BuilderButton>& fields) {
  fields.Required("_button", &BuilderButton::_button);
  fields.Required("_canvas", &BuilderButton::_canvas);
  fields.Required("_progress", &BuilderButton::_progress);
}

bool BuilderButton::CheckMouseOver() const {
  // A box around the button's centre: a size of 2 by 1 reaches 1 to each side and 0.5 up and down.
  // The size is the one stored by Init, which must have run before.
  return Rect{-_size / 2, _size / 2}.Contains(Input::PointerWorldPosition() - Node().WorldPosition());
}

void BuilderButton::UpdateProgress(bool smoothly, float progress, float delay) {
  _currentProgress = progress;
  if (_isProgressShowNow) _progress->SetProgress(progress, smoothly, kProgressTime, delay);
}

void BuilderButton::ShowProgress(bool smoothly, float time, float delay, Action onComplete) {
  // Set before the animation, so that an update arriving meanwhile goes to the ring too.
  _isProgressShowNow = true;
  _progress->SetProgress(_currentProgress, smoothly, time, delay, std::move(onComplete));
}

void BuilderButton::HideProgress(bool smoothly, float time, float delay, Action onComplete) {
  _isProgressShowNow = false;
  // Empties the ring but leaves `_currentProgress` alone, which is what ShowProgress fills it from
  // again.
  _progress->SetProgress(0, smoothly, time, delay, std::move(onComplete));
}

void BuilderButton::ShowButton(bool smoothly, float time, float delay, Action onComplete) {
  SetScaleButton(1, smoothly, time, delay, Ease::OutBack, std::move(onComplete));
}

void BuilderButton::HideButton(bool smoothly, float time, float delay, Action onComplete) {
  SetScaleButton(0, smoothly, time, delay, Ease::InBack, std::move(onComplete));
}

void BuilderButton::SetScaleButton(float scale, bool smoothly, float time, float delay, Ease ease, Action onComplete) {
  ui::Transition{smoothly, time, delay, ease}.Scale(_scaleLtd, this, kOne * scale, std::move(onComplete));
}

void BuilderButton::MoveToPosition(Vec2 localPosition, bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay, Ease::OutBack}.MoveLocal(_moveLtd, this, localPosition, std::move(onComplete));
}

void BuilderButton::Attach(Ref<SceneObject> parent) {
  // A running move aims at a local position under the old parent, which would be another place
  // under the new one.
  _moveLtd.Cancel();
  Node().SetParent(parent);
}

}  // namespace game::castle
