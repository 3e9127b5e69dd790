/*
 * Steps the running tweens and then the animators, once per animation phase. The constructor
 * registers one callback for both passes; each pass walks its list by index and erases what is
 * finished or stopped only afterwards, so code called from a step may append to either list.
 */
#include "engine/animation/animation_loop.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween_state.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AnimationLoop::AnimationLoop() {
  Runtime::Current().On(Phase::Animation).Add({this, [this] {
                                                 StepTweens();
                                                 StepAnimators();
                                               }});
}

void AnimationLoop::Add(Animator& animator) {
  const Ref<Animator> added = animator;
  // An animator switched off and on again before the next sweep is still listed, and a second
  // entry would advance it twice a frame.
  if (std::ranges::find(_animators, added) == _animators.end()) _animators.push_back(added);
}

std::vector<std::shared_ptr<TweenState>> AnimationLoop::TweensOf(const Object* owner) const {
  std::vector<std::shared_ptr<TweenState>> found;
  for (const auto& tween : _tweens) {
    if (!tween->IsOver() && tween->owner == owner) found.push_back(tween);
  }
  return found;
}

void AnimationLoop::StepTweens() {
  // The count is fixed first, so a tween started by a step waits for the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (!tween.IsOver()) Guarded("a tween", [&] { tween.Step(); });
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver(); });
}

void AnimationLoop::StepAnimators() {
  const auto isStopped = [](Ref<Animator> animator) { return !animator || !animator->IsActiveAndEnabled(); };
  // A clip may switch on an object that has an animator of its own, which then needs its pose in this frame too.
  for (size_t i = 0; i < _animators.size(); ++i) {
    // Copied, because Advance may add an animator and so move the vector's storage.
    const Ref<Animator> animator = _animators[i];
    if (!isStopped(animator)) Guarded("an animator", [&] { animator->Advance(Time::Delta()); });
  }
  std::erase_if(_animators, isStopped);
}

}  // namespace engine
