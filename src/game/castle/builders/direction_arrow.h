#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game::castle {

// The turn, in degrees anticlockwise, that makes something that points down point from `from` to `to`.
float AngleFromDown(Vec2 from, Vec2 to);

// Shows which way to drag in an open builder.
class DirectionArrow : public Component {
 public:
  static void Describe(Fields<DirectionArrow>& fields);

  Ref<engine::Canvas> Canvas() const { return _canvas; }

  void Show(bool smoothly, float time, float delay, Action onComplete = {});
  void Hide(bool smoothly, float time, float delay, Action onComplete = {});
  // Beckoning, and out of the way of a drag.
  void SetOpenStay();
  void SetHideStay();
  void UpdateRotation(Vec2 from, Vec2 to) { Node().SetWorldAngle(AngleFromDown(from, to)); }

 private:
  Ref<Animator> _animator;
  Ref<CanvasGroup> _canvasGroup;
  Ref<engine::Canvas> _canvas;
  Tween _alphaLtd;
};

}  // namespace game::castle
