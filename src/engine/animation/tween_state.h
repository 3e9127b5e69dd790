#pragma once

#include <memory>
#include <utility>

#include "engine/animation/tween.h"

namespace engine {

// A running tween, owned by the animation loop and seen through `Tween` handles.
struct TweenState {
  // Writes the value that lies that share of the way from the start to the end.
  using Writer = Callback<float>;

  // `begin` runs when the delay ends; it reads the start value and gives the writer.
  static Tween Start(Ref<const Object> owner, float time, Delegate<Writer()> begin);

  bool IsOver() const { return hasEnded || !owner; }
  void Step();
  void End(bool complete);

  Ref<const Object> owner;
  Delegate<Writer()> begin;
  Writer write;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  float duration = 0;
  float delay = 0;
  double clock = 0;  // counts the delay too
  Ease ease = Ease::Linear;
  int roundTrips = 0;  // 0 goes one way
  bool isUnscaled = false;
  bool hasStarted = false;
  bool hasEnded = false;
};

}  // namespace engine
