/*
 * Shows progress by sliding a filling along x: the share becomes an offset, and the filling is
 * then moved there at once or by a tween. The area's width is read at each SetProgress, so a bar
 * that is resized needs another call.
 */
#include "game/ui/widgets/progress/progress_filled_rounded.h"

#include "engine/core/class_registry.h"
#include "game/shell/helpers/transform_extensions.h"
#include "game/shell/services/vibration_controller.h"

namespace game::ui {
namespace {

constexpr int kVibrationCount = 4;
constexpr float kVibrationDelay = 0.1f;

}  // namespace

REGISTER_CLASS(ProgressFilledRounded);

void ProgressFilledRounded::Describe(Fields<ProgressFilledRounded>& fields) {
  fields.Required("_area", &ProgressFilledRounded::_area);
  fields.Required("_filling", &ProgressFilledRounded::_filling);
  fields.Optional("_playVibration", &ProgressFilledRounded::_playVibration);
  fields.Optional("_isLeft", &ProgressFilledRounded::_isLeft);
}

void ProgressFilledRounded::SetProgress(float value, bool smoothly, float time, float delay, Action onComplete,
                                        Ease easy) {
  const float length = _area->Size().x;
  // On an area 200 wide, a value of 0.75 leaves 50 missing, so the filling stands at -50 when it
  // comes from the left and at 50 otherwise.
  const float missing = length - Clamp01(value) * length;
  SetPositionXFilling(_isLeft ? -missing : missing, smoothly, time, delay, onComplete, easy);
}

void ProgressFilledRounded::SetPositionXFilling(float xPosition, bool smoothly, float time, float delay,
                                                Action onComplete, Ease easy) {
  // An earlier slide must end first, or it would go on moving the filling away from the new
  // position.
  _changeLtd.Cancel();
  // Also the completion, so that a slide that is completed early still arrives.
  const Action arrive{this, [=, this] {
                        shell::TransformExtensions::SetLocalPositionX(_filling, xPosition);
                        // Called after the position is set, so the callback finds the filling in
                        // place.
                        onComplete();
                      }};
  if (!smoothly) return arrive();
  // Requested right at the call, without waiting for `delay`; a change made at once has returned
  // before this.
  if (_playVibration) shell::VibrationController::LightImpactVibration(kVibrationCount, kVibrationDelay);
  _changeLtd = Tween::MoveLocalX(_filling, xPosition, time).Delay(delay).Ease(easy).OnComplete(arrive);
}

}  // namespace game::ui
