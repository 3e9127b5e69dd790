/*
 * Makes a change either as a tween or at once. Each method hands Run two ways to the same target,
 * one that starts a tween and one that sets the value, and `smoothly` decides between them.
 */
#include "game/ui/animation/transition.h"

#include "engine/ui/canvas_group.h"
#include "game/shell/helpers/transform_extensions.h"

namespace game::ui {
namespace {

// The old tween is cancelled first on both paths, or it would go on writing over the new value. At
// once means that delay and ease are ignored and onComplete runs before the call returns.
void Run(const Transition& transition, Tween& ltd, FunctionView<Tween()> start, FunctionView<void()> set,
         const Action& onComplete) {
  ltd.Cancel();
  if (transition.smoothly) {
    ltd = start().Delay(transition.delay).Ease(transition.ease).OnComplete(onComplete);
  } else {
    set();
    onComplete();
  }
}

}  // namespace

void Transition::Scale(Tween& ltd, NodeRef node, Vec2 scale, Action onComplete) const {
  Run(
      *this, ltd, [&] { return Tween::Scale(node, scale, time); }, [&] { node->SetLocalScale(scale); }, onComplete);
}

void Transition::ScaleX(Tween& ltd, NodeRef node, float x, Action onComplete) const {
  Run(
      *this, ltd, [&] { return Tween::ScaleX(node, x, time); },
      [&] { shell::TransformExtensions::SetLocalScaleX(node, x); }, onComplete);
}

void Transition::MoveLocal(Tween& ltd, NodeRef node, Vec2 position, Action onComplete) const {
  Run(
      *this, ltd, [&] { return Tween::MoveLocal(node, position, time); }, [&] { node->SetLocalPosition(position); },
      onComplete);
}

void Transition::Alpha(Tween& ltd, Ref<CanvasGroup> group, float alpha, Action onComplete) const {
  Run(
      *this, ltd, [&] { return Tween::Alpha(group, alpha, time); }, [&] { group->SetAlpha(alpha); }, onComplete);
}

// `from` matters only to the tween; at once, `apply` is called a single time with `to`.
void Transition::Value(Tween& ltd, NodeRef owner, float from, float to, Callback<float> apply,
                       Action onComplete) const {
  Run(
      *this, ltd, [&] { return Tween::Value(owner, from, to, time, apply); }, [&] { apply(to); }, onComplete);
}

}  // namespace game::ui
