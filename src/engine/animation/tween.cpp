/*
 * Implements the handle side of tweens. Setters and queries first ask IfRunning for the shared
 * state and do nothing, or give a zero or false, when there is none; the setters return the handle
 * itself so that calls can be chained. The static functions find tweens by target through the
 * run's animation loop instead of through a handle.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/animation_loop.h"
#include "engine/animation/tween_state.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// The returned pointer keeps the state alive for the length of the call, even if ending the tween
// makes its other owners let go.
std::shared_ptr<TweenState> IfRunning(const std::weak_ptr<TweenState>& handle) {
  std::shared_ptr<TweenState> state = handle.lock();
  return state && !state->IsOver() ? state : nullptr;
}

}  // namespace

void Tween::CancelAll(NodeRef target, bool complete) {
  for (const auto& state : PerRun<AnimationLoop>().TweensOf(target.Get())) state->End(complete);
}

bool Tween::IsTweening(NodeRef target) {
  return !PerRun<AnimationLoop>().TweensOf(target.Get()).empty();
}

Tween Tween::Delay(float seconds) const {
  // A negative delay counts as none.
  if (const auto state = IfRunning(_state)) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
  if (const auto state = IfRunning(_state)) state->ease = ease;
  return *this;
}

Tween Tween::UnscaledTime() const {
  if (const auto state = IfRunning(_state)) state->isUnscaled = true;
  return *this;
}

Tween Tween::PingPong(int roundTrips) const {
  if (const auto state = IfRunning(_state)) state->roundTrips = roundTrips;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (const auto state = IfRunning(_state)) state->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (const auto state = IfRunning(_state)) state->onUpdate = std::move(action);
  return *this;
}

// Holds one action: a second call replaces the first, and the same goes for the start and update
// actions.
Tween Tween::OnComplete(Action action) const {
  if (const auto state = IfRunning(_state)) state->onComplete = std::move(action);
  return *this;
}

void Tween::Cancel(bool complete) const {
  if (const auto state = IfRunning(_state)) state->End(complete);
}

bool Tween::IsRunning() const {
  return IfRunning(_state) != nullptr;
}

float Tween::Duration() const {
  const auto state = IfRunning(_state);
  return state ? state->duration : 0;
}

float Tween::DelayTime() const {
  const auto state = IfRunning(_state);
  return state ? state->delay : 0;
}

float Tween::Elapsed() const {
  const auto state = IfRunning(_state);
  // The clock also runs through the delay. With a delay of 0.5, a clock of 0.3 gives 0 and a clock
  // of 0.8 gives 0.3.
  return state ? std::max(static_cast<float>(state->clock - state->delay), 0.0f) : 0;
}

void Tween::SetDuration(float seconds) const {
  if (const auto state = IfRunning(_state)) state->duration = seconds;
}

}  // namespace engine
