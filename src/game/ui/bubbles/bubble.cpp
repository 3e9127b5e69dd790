/*
 * Fades, widens and moves a bubble with three separate tweens, so a move can run beside a fade.
 * Show and Hide share the alpha tween, and the shown flag changes at the call, before any delay or
 * fade is over.
 */
#include "game/ui/bubbles/bubble.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/animation/transition.h"

namespace game::ui {

REGISTER_CLASS_AS(Bubble, "Bubbles.Bubble");

void Bubble::Describe(Fields<Bubble>& fields) {
  fields.Base<SortedView>();
  fields.Required("_rectTransform", &Bubble::_rectTransform);
  fields.Required("_canvasGroup", &Bubble::_canvasGroup);
}

void Bubble::Show(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = true;
  _canvasGroup->SetAlpha(0);
  const Transition transition{smoothly, time, delay, Ease::OutBack};
  // The target width is the one Init recorded, or that of kOne without it. The callback hangs on
  // the fade alone, so two tweens do not call it twice.
  transition.ScaleX(_scaleLtd, this, _initScale.x);
  transition.Alpha(_alphaLtd, _canvasGroup, 1, onComplete);
}

void Bubble::Hide(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = false;
  Transition{smoothly, time, delay, Ease::OutBack}.Alpha(_alphaLtd, _canvasGroup, 0, onComplete);
}

void Bubble::SetLocalPosition(Vec2 position, bool smoothly, float time, float delay, Action onComplete) {
  Transition{smoothly, time, delay, Ease::OutBack}.MoveLocal(_moveLtd, this, position, onComplete);
}

}  // namespace game::ui
