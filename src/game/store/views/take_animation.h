#pragma once

#include "game/prelude.h"

namespace game::store {

// The seconds in which a taken picture fades, and in which it rises.
struct TakeTimes {
  float fade;
  float rise;
};
inline constexpr TakeTimes kSlowTake{1.4f, 0.6f};
inline constexpr TakeTimes kQuickTake{1.1f, 0.3f};

// Shows that something was bought: with a chime, a copy of its picture rises from it and vanishes. The copy is made
// under `parent` after `delay`, starts after another, and stays there unseen.
void PlayTakenCopy(Ref<SceneObject> picture, Ref<SceneObject> parent, TakeTimes times, float delay, Action onComplete);

}  // namespace game::store
