/*
 * Starts all pulses of a call at once, each with its own delay, and chains the shrink to the end
 * of the swell.
 */
#include "game/ui/decorations/blink_object.h"

#include "engine/animation/tween.h"
#include "engine/core/class_registry.h"

namespace game::ui {

REGISTER_CLASS(BlinkObject);

void BlinkObject::Describe(Fields<BlinkObject>& fields) {
  fields.Required("_obj", &BlinkObject::_obj);
}

void BlinkObject::RememberScale() {
  // Taken once, so that a call in the middle of a pulse does not mistake the swollen size for the
  // normal one.
  if (!_initialScale) _initialScale = _obj->LocalScale();
}

void BlinkObject::Play(int count, float upScale, float time, float delay, Action onComplete, Action onUpScale,
                       Action onDownScale) {
  RememberScale();
  // With a `count` of 0 nothing starts, and `onComplete` is not called.
  for (int i = 0; i < count; ++i) {
    const auto finish = [onDownScale, onComplete, isLast = i == count - 1] {
      onDownScale();
      if (isLast) onComplete();
    };
    const auto shrink = [=, this] {
      onUpScale();
      Tween::Scale(_obj, *_initialScale, time).OnComplete(Unowned(finish));
    };
    Tween::Scale(_obj, *_initialScale * upScale, time)
        .Delay(delay + 2 * time * static_cast<float>(i))
        .OnComplete({this, shrink});
  }
}

}  // namespace game::ui
