#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::shell {

// Shortcuts for animators.
namespace AnimatorExtensions {

// The summed length in seconds of the clips of those names; a name without a clip adds nothing.
float GetLenghtAnimation(Ref<Animator> animator, const std::vector<std::string>& names);

inline void ResetAllAnimatorTriggers(Ref<Animator> animator) {
  animator->ResetTriggers();
}

Tween ChangeSpeed(Ref<Animator> animator, float to, float time);

}  // namespace AnimatorExtensions

}  // namespace game::shell
