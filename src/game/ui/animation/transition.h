#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game::ui {

// A change that its caller wants either animated or made at once. It takes the place of the tween in `ltd`, whose
// completion is then never called:
//
//   Transition{smoothly, kTime, 0, Ease::OutBack}.Scale(_scaleLtd, this, kOne, onComplete);
struct Transition {
  void Scale(Tween& ltd, NodeRef node, Vec2 scale, Action onComplete = {}) const;
  void ScaleX(Tween& ltd, NodeRef node, float x, Action onComplete = {}) const;
  void MoveLocal(Tween& ltd, NodeRef node, Vec2 position, Action onComplete = {}) const;
  void Alpha(Tween& ltd, Ref<CanvasGroup> group, float alpha, Action onComplete = {}) const;
  void Value(Tween& ltd, NodeRef owner, float from, float to, Callback<float> apply, Action onComplete = {}) const;

  bool smoothly = true;
  float time = 0;
  float delay = 0;
  Ease ease = Ease::Linear;
};

// The game's way of showing a thing by its size: it overshoots as it comes, and swells before it goes.
inline Transition Pop(bool isShown, bool smoothly, float time, float delay = 0) {
  return {smoothly, time, delay, isShown ? Ease::OutBack : Ease::InBack};
}

}  // namespace game::ui
