#include "engine/animation/tween_state.h"

#include <cmath>

#include "engine/animation/animation_loop.h"
#include "engine/core/block_pool.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times are rounded, so thirty sixtieths may fall just short of half a second; that must not cost a frame.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Tween TweenState::Start(Ref<const Object> owner, float time, Delegate<Writer()> begin) {
  // Looping animations start a tween every round; the pool spares the heap that work.
  auto state = std::allocate_shared<TweenState>(BlockPool::Allocator<TweenState>());
  state->owner = owner;
  state->duration = time;
  state->begin = std::move(begin);
  PerRun<AnimationLoop>().Add(state);
  return Tween(state);
}

// Every callback may cancel the tween or destroy its target, hence the checks between them.
void TweenState::Step() {
  clock += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
  if (clock + kTimeTolerance < delay) return;

  if (!std::exchange(hasStarted, true)) {
    Guarded("the start of a tween", onStart);
    if (IsOver()) return;
    write = begin();
  }

  const double elapsed = clock - delay;
  const bool isEndless = roundTrips == Tween::kForever;
  const int legs = roundTrips > 0 ? 2 * roundTrips : 1;
  const bool hasArrived = !isEndless && elapsed + kTimeTolerance >= double{duration} * legs;

  float progress = roundTrips == 0 ? 1 : 0;
  if (!hasArrived && duration > 0) progress = static_cast<float>(1 - std::abs(1 - std::fmod(elapsed / duration, 2)));
  Guarded("a tween", [&] { write(ApplyEase(ease, progress)); });
  if (!IsOver()) Guarded("the update of a tween", onUpdate);
  if (hasArrived) End(true);
}

void TweenState::End(bool complete) {
  if (IsOver()) return;
  hasEnded = true;
  if (complete) onComplete();
}

}  // namespace engine
