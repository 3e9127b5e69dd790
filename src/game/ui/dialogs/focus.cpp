/*
 * Moves and resizes a cut-out with two independent tweens, one for size and one for position, so
 * either can be restarted without stopping the other. `FocusToPosition` starts both, and `Hide`
 * shrinks the size to zero.
 */
#include "game/ui/dialogs/focus.h"

#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(Focus);

void Focus::Describe(Fields<Focus>& fields) {
  fields.Required("_root", &Focus::_root);
  fields.Required("_cutout", &Focus::_cutout);
}

void Focus::SetSize(Vec2 size, bool smoothly, float time, float delay, Ease ease, Action onComplete) {
  _sizeLtd.Cancel();
  const Callback<Vec2> resize{_cutout.Get(), &SceneObject::SetSizeDelta};
  // An instant change ignores time, delay and ease, and completes inside the call.
  if (!smoothly) {
    resize(size);
    return onComplete();
  }
  _sizeLtd =
      Tween::Value(_cutout, _cutout->SizeDelta(), size, time, resize).Delay(delay).Ease(ease).OnComplete(onComplete);
}

void Focus::SetPosition(Vec2 worldPosition, bool smoothly, float time, float delay, Action onComplete) {
  _moveLtd.Cancel();
  // The cut-out is placed in local coordinates, so the world point is first converted into the
  // space of `_root`.
  const Vec2 position = _root->ToLocal(worldPosition);
  if (!smoothly) {
    _cutout->SetLocalPosition(position);
    return onComplete();
  }
  _moveLtd = Tween::MoveLocal(_cutout, position, time).Delay(delay).Ease(Ease::OutBack).OnComplete(onComplete);
}

void Focus::FocusToPosition(Vec2 worldPosition, Vec2 size, bool smoothlyScale, bool smoothlyPosition, float time,
                            float delay, Action onComplete) {
  SetPosition(worldPosition, smoothlyPosition, time, delay);
  // The completion goes with the size: with an instant size and a smooth move, it runs before the
  // cut-out has arrived.
  SetSize(size, smoothlyScale, time, delay, Ease::OutBack, onComplete);
}

// A move still in progress is left running.
void Focus::Hide(bool smoothly, float time, float delay, Action onComplete) {
  SetSize(kZero, smoothly, time, delay, Ease::InBack, onComplete);
}

}  // namespace game::ui
