#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Animator;
struct TweenState;

// The animation phase of a frame: tweens in the order they were started, then animators, so that a trigger set by a
// completion shows in the same frame. One per run.
class AnimationLoop : public Object {
 public:
  AnimationLoop();

  // A tween added during the phase has its first step in the next frame.
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  // The animator is stepped until it is disabled.
  void Add(Animator& animator);

  // A copy, safe to walk while tweens start and end.
  std::vector<std::shared_ptr<TweenState>> TweensOf(const Object* owner) const;

 private:
  void StepTweens();
  void StepAnimators();

  std::vector<std::shared_ptr<TweenState>> _tweens;
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
