/*
 * Advances one animation step tick by tick: OnUpdate waits out the delay, takes the start value,
 * applies the eased share and at the end sets the exact target. CancelAnimation can end it from
 * outside at any point before that.
 */
#include "game/ui/animation/s_animation.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/shell/tweens/software_animation.h"
#include "game/ui/animation/sa_curve.h"

namespace game::ui {

std::shared_ptr<SAnimation> SAnimation::SetDelay(float delay) {
  _delay = std::max(delay, 0.0f);
  return shared_from_this();
}

std::shared_ptr<SAnimation> SAnimation::SetSpeed(float speed) {
  // At speed 0 a step of positive length stays where it is and does not finish.
  _speed = std::max(speed, 0.0f);
  return shared_from_this();
}

std::shared_ptr<SAnimation> SAnimation::SetCurve(std::string_view nameCurve) {
  if (!nameCurve.empty()) {
    _saCurve = shell::SoftwareAnimation::LoadSACurve(nameCurve);
    if (!_saCurve) shell::SoftwareAnimation::Assert(fmt::format("curve \"{}\" not found", nameCurve));
  }
  return shared_from_this();
}

std::shared_ptr<SAnimation> SAnimation::SetOnStart(Action action) {
  _onStart = std::move(action);
  return shared_from_this();
}

std::shared_ptr<SAnimation> SAnimation::SetOnUpdate(Action action) {
  _onUpdate = std::move(action);
  return shared_from_this();
}

std::shared_ptr<SAnimation> SAnimation::SetOnComplete(Action action) {
  _onComplete = std::move(action);
  return shared_from_this();
}

void SAnimation::CancelAnimation(bool onComplete) {
  if (!std::exchange(_isCanceled, true) && onComplete) _onComplete();
}

// A callback may cancel the step or destroy its object, hence the checks after each.
void SAnimation::OnUpdate(float deltaTime) {
  if (!IsRunning()) return;
  if (_delay > 0) _delay -= deltaTime;
  if (_delay > 0) return;

  if (!std::exchange(_isStarted, true)) {
    // Taken after the delay, so changes made to the object meanwhile are respected.
    TakeStartValue();
    _onStart();
    if (!IsRunning()) return;
  }

  // Time is added only after applying: with a length of 0.5 and ticks of 0.2 the progress is 0,
  // 0.4 and 0.8, and the third tick then sets the target.
  const float progress = _time > 0 ? _timeElapsed / _time : 1;
  Apply(_saCurve ? _saCurve->Evaluate(progress) : progress);
  _timeElapsed += _speed * deltaTime;
  _onUpdate();
  if (!IsRunning() || _timeElapsed < _time) return;

  _isFinished = true;
  ApplyTarget();
  _onComplete();
}

}  // namespace game::ui
