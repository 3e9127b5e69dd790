/*
 * Writes a number into a text and pops the badge in or out by scaling its own node. Show and Hide
 * both end in SetShown, which keeps one tween for the two directions.
 */
#include "game/board/views/counter.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/ui/animation/transition.h"

namespace game::board {

REGISTER_CLASS_AS(Counter, "Items.Counter");

void Counter::Describe(Fields<Counter>& fields) {
  fields.Required("_text", &Counter::_text);
}

void Counter::SetCount(int count) {
  _text->SetText(std::to_string(count));
}

void Counter::Show(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(true, smoothly, time, delay, onComplete);
}

void Counter::Hide(bool smoothly, float time, float delay, Action onComplete) {
  SetShown(false, smoothly, time, delay, onComplete);
}

void Counter::SetShown(bool isShown, bool smoothly, float time, float delay, Action onComplete) {
  // Changes before the animation runs, so IsShown tells the state last asked for.
  _isShown = isShown;
  ui::Pop(isShown, smoothly, time, delay).Scale(_scaleLtd, this, isShown ? kOne : kZero, onComplete);
}

}  // namespace game::board
