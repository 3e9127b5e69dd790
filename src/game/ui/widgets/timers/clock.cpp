/*
 * Turns the clock's hand in steps and pops the icon in and out. MoveArrow keeps itself going: the
 * end of each tick calls it again, and there it reads `_enable` to go on or to rest.
 */
#include "game/ui/widgets/timers/clock.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

constexpr float kScaleTime = 0.4f;
constexpr float kTickAngle = 90;
// With the pause of 0.7 s before it, a tick fills exactly one second.
constexpr float kTickTime = 0.3f;
constexpr float kTickPause = 0.7f;

}  // namespace

REGISTER_CLASS(Clock);

void Clock::Describe(Fields<Clock>& fields) {
  fields.Required("_arrow", &Clock::_arrow);
}

void Clock::WhenCreated() {
  _initScale = Node().LocalScale();
  _arrow->SetLocalAngle(0);
  MoveArrow();
}

void Clock::SetEnable(bool enable) {
  _enable = enable;
  // A tick under way returns to MoveArrow by itself; starting another would set two chains turning
  // one hand.
  if (!_arrowLtd) MoveArrow();
}

void Clock::Show(bool smoothly, float /*time*/, float /*delay*/, Action onComplete) {
  // Grows to the scale the clock had when created, which need not be one.
  Pop(true, smoothly, kScaleTime).Scale(_scaleLtd, this, _initScale, onComplete);
}

void Clock::Hide(bool smoothly, float /*time*/, float /*delay*/, Action onComplete) {
  Pop(false, smoothly, kScaleTime).Scale(_scaleLtd, this, kZero, onComplete);
}

void Clock::MoveArrow() {
  if (!_enable) {
    _arrow->SetLocalAngle(0);
    return;
  }
  _arrowLtd = Tween::RotateLocal(_arrow, _arrow->LocalAngle() - kTickAngle, kTickTime)
                  .Delay(kTickPause)
                  .Ease(Ease::OutBack)
                  .OnComplete({this, &Clock::MoveArrow});
}

}  // namespace game::ui
