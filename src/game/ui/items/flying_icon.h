#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"
#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
}

namespace game::ui {

// The base of the icons that their owners fly across the screen. Position, scale and alpha have one tween each: a new
// value, animated or not, cancels it, and its completion is then never called.
class FlyingIcon : public SortedView {
 public:
  static void Describe(Fields<FlyingIcon>& fields);

  // The icon keeps its place on the screen.
  void SetParent(NodeRef parent) { Node().SetParent(parent); }

  void SetLocalPosition(Vec2 position);
  void SetGlobalPosition(Vec2 position);
  void MoveToLocalPosition(Vec2 position, float time, float delay = 0, Action onComplete = {},
                           Ease easy = Ease::Linear);
  // Along an arc; see `CommonFunctions::BuildFlyCurve`.
  void MoveCurveToLocalPosition(Vec2 position, float time, float delay, Action onComplete, float angle,
                                float curveLenght, Ease easy = Ease::Linear);

  void SetScale(Vec2 scale);
  void SetScale(Vec2 scale, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);

  void SetAlpha(float alpha);
  // Completes at once for an icon without a group to fade.
  void SetAlpha(float alpha, float time, float delay = 0, Action onComplete = {}, Ease easy = Ease::Linear);

 protected:
  shell::LtdManager _ltd;

 private:
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace game::ui
