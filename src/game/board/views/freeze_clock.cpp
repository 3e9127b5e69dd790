/*
 * Turns an arrow in quarter steps and sets the fill of a dial. WhenCreated starts the loop, and
 * each finished step starts the next one.
 */
#include "game/board/views/freeze_clock.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::board {

namespace {
constexpr float kStepAngle = 90;
constexpr float kStepTime = 0.3f;
constexpr float kStepPause = 0.7f;
}  // namespace

REGISTER_CLASS(FreezeClock);

void FreezeClock::Describe(Fields<FreezeClock>& fields) {
  fields.Base<ItemAddOn>();
  fields.Required("_arrow", &FreezeClock::_arrow);
  fields.Required("_fade", &FreezeClock::_fade);
}

void FreezeClock::WhenCreated() {
  _arrow->SetLocalAngle(0);
  RotateArrow();
}

void FreezeClock::SetFade(float value) {
  _fade->SetFillAmount(value);
}

void FreezeClock::RotateArrow() {
  // A step is 0.7 seconds of pause and 0.3 of turning, so the arrow ticks once a second and goes
  // round in four.
  Tween::RotateLocal(_arrow, _arrow->LocalAngle() - kStepAngle, kStepTime)
      .Delay(kStepPause)
      .Ease(Ease::OutBack)
      .OnComplete({this, &FreezeClock::RotateArrow});
}

}  // namespace game::board
