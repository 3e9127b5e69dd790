#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::shell {

// Remembers where a piece of interface started and where it hides, and moves it between the two: at once, by a slide,
// or to a share of the way, which is how panels follow a swipe between screens. Until a hiding place is set, the
// anchored one is (0, 0) and the others are the starting place.
class GameObjectInfo {
 public:
  // Stands for nothing, until one that does is assigned to it.
  GameObjectInfo() = default;
  explicit GameObjectInfo(NodeRef object);

  Ref<SceneObject> GameObject() const { return _object; }
  // False unless a slide is running.
  Tween MoveLTD() const { return _moveLtd; }

  // Each of these setters changes its one value; nothing keeps the others in step.
  Ref<SceneObject> InitParent() const { return _initParent; }
  void SetInitParent(Ref<SceneObject> value) { _initParent = value; }
  Vec2 InitGlobalPosition() const { return _initGlobalPosition; }
  void SetInitGlobalPosition(Vec2 value) { _initGlobalPosition = value; }
  Vec2 InitLocalPosition() const { return _initLocalPosition; }
  void SetInitLocalPosition(Vec2 value) { _initLocalPosition = value; }
  Vec2 InitAnchoredPosition() const { return _initAnchoredPosition; }
  void SetInitAnchoredPosition(Vec2 value) { _initAnchoredPosition = value; }
  const std::string& InitSortingLayer() const { return _initSortingLayer; }
  void SetInitSortingLayer(std::string_view value) { _initSortingLayer = value; }
  int InitSortingOrder() const { return _initSortingOrder; }
  void SetInitSortingOrder(int value) { _initSortingOrder = value; }
  Vec2 HideGlobalPosition() const { return _hideGlobalPosition; }
  void SetHideGlobalPosition(Vec2 value) { _hideGlobalPosition = value; }
  Vec2 HideLocalPosition() const { return _hideLocalPosition; }
  void SetHideLocalPosition(Vec2 value) { _hideLocalPosition = value; }
  Vec2 HideAnchoredPosition() const { return _hideAnchoredPosition; }
  void SetHideAnchoredPosition(Vec2 value) { _hideAnchoredPosition = value; }

  // ---- Placing at once. Each cancels the running slide. Going home switches the object on.

  void TryCancelMoveLtd();
  void ReturnToInitGlobalPosition();
  void ReturnToInitLocalPosition();
  void ReturnToInitAnchoredPosition(bool needTryCancelTween = true);
  void ReturnToInitAnchoredPositionX();
  void ReturnToInitAnchoredPositionY();
  void ReturnToHideGlobalPosition(bool needDisable);
  void ReturnToHideLocalPosition(bool needDisable);
  void ReturnToHideAnchoredPosition(bool needDisable);
  void ReturnToHideAnchoredPositionX(bool needDisable);
  void ReturnToHideAnchoredPositionY(bool needDisable);

  // A share of the way from hidden (0) to home (1).
  void MoveToAnchoredPosition(float progress);
  void MoveToAnchoredPositionX(float progress);
  void MoveToAnchoredPositionY(float progress);
  void MoveToLocalPosition(float progress);
  void MoveToLocalPositionX(float progress);
  void MoveToLocalPositionY(float progress);

  // ---- Sliding. Each takes the place of the running slide. Only the anchored slides home switch the object on, and
  // none switches it off.

  void MoveToInitAnchoredPosition(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToInitAnchoredPositionX(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToInitAnchoredPositionY(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToHideAnchoredPosition(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToHideAnchoredPositionX(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToHideAnchoredPositionY(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToInitLocalPosition(float time, float delay, Ease ease, Action onComplete = {});
  void MoveToHideLocalPosition(float time, float delay, Ease ease, Action onComplete = {});

  // ---- Places. These leave the object where it is.

  // Each sets the hiding place in all three spaces.
  void SetGlobalHidePosition(Vec2 position);
  void SetLocalHidePosition(Vec2 position);
  Vec2 CalculateGlobalPositionByAnchored(Vec2 anchored) const;
  Vec2 CalculateLocalPositionByAnchored(Vec2 anchored) const;
  void SetParent(NodeRef parent);
  void AttachToInitParent();

 private:
  enum class Space { Global, Local, Anchored };
  enum class Axes { Both, X, Y };

  Vec2 Position(Space space) const;
  void SetPosition(Space space, Vec2 position);
  void SetHidePosition(Space space, Vec2 position);
  void Place(Space space, Axes axes, Vec2 position);
  void Show(Space space, Axes axes, Vec2 position);
  void Hide(Space space, Axes axes, Vec2 position, bool needDisable);
  void Slide(Tween tween, float delay, Ease ease, Action onComplete);

  Ref<SceneObject> _object;
  Ref<SceneObject> _initParent;
  Vec2 _initGlobalPosition;
  Vec2 _initLocalPosition;
  Vec2 _initAnchoredPosition;
  std::string _initSortingLayer;
  int _initSortingOrder = 0;
  Vec2 _hideGlobalPosition;
  Vec2 _hideLocalPosition;
  Vec2 _hideAnchoredPosition;
  Tween _moveLtd;
};

}  // namespace game::shell
