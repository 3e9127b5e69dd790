/*
 * Shows and hides a time display in two stages, one tween starting the other. The clock grows
 * before the strip unrolls, and the strip rolls up before the clock shrinks.
 */
#include "game/ui/widgets/timers/timer.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/animation/transition.h"
#include "game/ui/widgets/timers/clock.h"

namespace game::ui {
namespace {

constexpr float kStepTime = 0.3f;

}  // namespace

REGISTER_CLASS_AS(Timer, "Interface.Timer");

void Timer::Describe(Fields<Timer>& fields) {
  fields.Required("_clock", &Timer::_clock);
  fields.Required("_timerText", &Timer::_timerText);
  fields.Required("_substrate", &Timer::_substrate);
}

void Timer::SetTime(double time) {
  _timerText->SetText(shell::CommonFunctions::TimeString(time));
}

void Timer::Show(bool smoothly, Action onComplete) {
  // A Hide may still be rolling up the strip, and its end would start to shrink the clock.
  _substrateLtd.Cancel();
  const Transition pop = Pop(true, smoothly, kStepTime);
  // The lambda copies `pop`, since Show has returned by the time the strip's turn comes.
  pop.Scale(_clockLtd, _clock, kOne, {this, [=, this] { pop.ScaleX(_substrateLtd, _substrate, 1, onComplete); }});
}

void Timer::Hide(bool smoothly, Action onComplete) {
  // Likewise, a Show still growing the clock would go on to unroll the strip.
  _clockLtd.Cancel();
  const Transition pop = Pop(false, smoothly, kStepTime);
  pop.ScaleX(_substrateLtd, _substrate, 0, {this, [=, this] { pop.Scale(_clockLtd, _clock, kZero, onComplete); }});
}

}  // namespace game::ui
