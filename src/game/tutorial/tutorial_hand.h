#pragma once

#include <initializer_list>

#include "game/prelude.h"
#include "game/shell/tweens/ltd_manager.h"
#include "game/ui/sorted_view.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace game::tutorial {

// The pointing hand. It lives under whatever it points at, so that it moves with that and goes with it; its origin is
// the tip of the finger.
class TutorialHand : public ui::SortedView {
 public:
  static constexpr float kFadeTime = 0.3f;

  static void Describe(Fields<TutorialHand>& fields);

  void Init() { Hide(false); }
  void Show(bool smoothly, float delay = 0, Action onComplete = {}) { Fade(1, smoothly, delay, onComplete); }
  void Hide(bool smoothly, float delay = 0, Action onComplete = {}) { Fade(0, smoothly, delay, onComplete); }

  // ---- Its place
  // Keeps its place on the screen.
  void SetParent(NodeRef parent) { Node().SetParent(parent); }
  void SetLocalPosition(Vec2 position);
  void SetGlobalPosition(Vec2 position);
  // 1 reaches in from the left, -1 from the right.
  void SetScaleY(int scale);
  void SetAngle(float angle) { _root->SetWorldAngle(angle); }
  // The hand hangs below its fingertip, and to the side that `SetScaleY` gave it. Where any of these places lies so
  // near the bottom or that side of the screen that the hand would leave it, it reaches in from above or the other
  // side.
  void KeepOnScreen(std::initializer_list<Vec2> places);
  void SetupSortingLayerAndOrder(std::string_view layer, int order) { SetSortingLayerAndOrder(layer, order); }
  void SetTag(std::string value) { Node().SetTag(std::move(value)); }
  // The hand stays on this object until it is given none.
  void SetTargetObject(Ref<SceneObject> object) { _targetObject = object; }

  // ---- Moving
  static float GetTimeToMove(Vec2 pointA, Vec2 pointB);
  void MoveToLocalPosition(Vec2 position, float delay, Action onComplete, Action onStart, Ease easing);
  void MoveToGlobalPosition(Vec2 position, float time, float delay, Action onComplete, Action onStart, Ease easing);
  void StopAllAnimations();

  // ---- Gestures
  void PlayAnimation(const std::string& nameAnimation, bool smoothly, float delay = 0, Action onComplete = {});
  void PlayPressAnimation() { PlayAnimation("click", true); }
  void PlayDoublePressAnimation() { PlayAnimation("double_click", true); }
  // Drags from one to the other and comes back, over and over, until one of them is gone.
  void PlayDragAnimation(Ref<SceneObject> itemA, Ref<SceneObject> itemB, float delay, Action startDragAnimation,
                         Action endDragAnimation, Action onItemsNull);

 private:
  void WhenCreated() override;
  void LateTick() override;
  void TryUpdatePositionByTargetObject();
  void Fade(float alpha, bool smoothly, float delay, Action onComplete);
  // Half of a drag: plays the clip on `from`, and then moves to `to`.
  void Travel(Ref<SceneObject> from, Ref<SceneObject> to, const std::string& clip, float delay, Action onStart,
              Action onComplete);

  Ref<Animator> _animator;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _root;
  Ref<SceneObject> _targetObject;
  shell::LtdManager _ltdManager;
};

}  // namespace game::tutorial
