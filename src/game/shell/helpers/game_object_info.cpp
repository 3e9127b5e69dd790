/*
 * Takes a snapshot of an object's places on construction and later moves the object between that
 * home and a hiding place. Instant moves go through Place, mostly by way of Show or Hide, while
 * timed ones build a tween and pass it to Slide. Both routes share `_moveLtd`, the handle of the
 * latest slide, and cancel it first so that two movements do not compete. The hiding place has to
 * be set before the hiding and progress methods can lead anywhere useful, and the moving methods
 * need an instance built around an object.
 */
#include "game/shell/helpers/game_object_info.h"

#include "engine/ui/canvas.h"
#include "game/shell/helpers/rect_transform_extensions.h"

namespace game::shell {

using namespace RectTransformExtensions;

// The hiding places are copied from the initial ones, so those fields must stay declared earlier
// in the class, as members are initialised in declaration order. `object` is dereferenced at once
// and must not be null.
GameObjectInfo::GameObjectInfo(NodeRef object)
    : _object(object),
      _initParent(object->Parent()),
      _initGlobalPosition(object->WorldPosition()),
      _initLocalPosition(object->LocalPosition()),
      _initAnchoredPosition(object->AnchoredPosition()),
      _hideGlobalPosition(_initGlobalPosition),
      _hideLocalPosition(_initLocalPosition) {
  // Only a canvas on the object itself counts. Without one the layer stays empty and the order 0.
  if (const Ref<Canvas> canvas = object->Get<Canvas>()) {
    _initSortingLayer = canvas->Layer();
    _initSortingOrder = canvas->Order();
  }
}

void GameObjectInfo::TryCancelMoveLtd() {
  _moveLtd.Cancel();
}

void GameObjectInfo::ReturnToInitGlobalPosition() {
  Show(Space::Global, Axes::Both, _initGlobalPosition);
}

void GameObjectInfo::ReturnToInitLocalPosition() {
  Show(Space::Local, Axes::Both, _initLocalPosition);
}

void GameObjectInfo::ReturnToInitAnchoredPosition(bool needTryCancelTween) {
  _object->SetActive(true);
  // Written out instead of calling Show, because Place would cancel the slide whatever the flag
  // says.
  if (needTryCancelTween) TryCancelMoveLtd();
  _object->SetAnchoredPosition(_initAnchoredPosition);
}

void GameObjectInfo::ReturnToInitAnchoredPositionX() {
  Show(Space::Anchored, Axes::X, _initAnchoredPosition);
}

void GameObjectInfo::ReturnToInitAnchoredPositionY() {
  Show(Space::Anchored, Axes::Y, _initAnchoredPosition);
}

void GameObjectInfo::ReturnToHideGlobalPosition(bool needDisable) {
  Hide(Space::Global, Axes::Both, _hideGlobalPosition, needDisable);
}

void GameObjectInfo::ReturnToHideLocalPosition(bool needDisable) {
  Hide(Space::Local, Axes::Both, _hideLocalPosition, needDisable);
}

void GameObjectInfo::ReturnToHideAnchoredPosition(bool needDisable) {
  Hide(Space::Anchored, Axes::Both, _hideAnchoredPosition, needDisable);
}

void GameObjectInfo::ReturnToHideAnchoredPositionX(bool needDisable) {
  Hide(Space::Anchored, Axes::X, _hideAnchoredPosition, needDisable);
}

void GameObjectInfo::ReturnToHideAnchoredPositionY(bool needDisable) {
  Hide(Space::Anchored, Axes::Y, _hideAnchoredPosition, needDisable);
}

void GameObjectInfo::MoveToAnchoredPosition(float progress) {
  // With hiding place (0, -200), home (0, 0) and progress 0.25 the object lands on (0, -150).
  // Place is used and not Show, so an object that was switched off stays off while it follows the
  // progress.
  Place(Space::Anchored, Axes::Both, Lerp(_hideAnchoredPosition, _initAnchoredPosition, progress));
}

void GameObjectInfo::MoveToAnchoredPositionX(float progress) {
  // Both coordinates are mixed, but Place keeps only x and leaves the current y alone.
  Place(Space::Anchored, Axes::X, Lerp(_hideAnchoredPosition, _initAnchoredPosition, progress));
}

void GameObjectInfo::MoveToAnchoredPositionY(float progress) {
  Place(Space::Anchored, Axes::Y, Lerp(_hideAnchoredPosition, _initAnchoredPosition, progress));
}

void GameObjectInfo::MoveToLocalPosition(float progress) {
  Place(Space::Local, Axes::Both, Lerp(_hideLocalPosition, _initLocalPosition, progress));
}

void GameObjectInfo::MoveToLocalPositionX(float progress) {
  Place(Space::Local, Axes::X, Lerp(_hideLocalPosition, _initLocalPosition, progress));
}

void GameObjectInfo::MoveToLocalPositionY(float progress) {
  Place(Space::Local, Axes::Y, Lerp(_hideLocalPosition, _initLocalPosition, progress));
}

void GameObjectInfo::MoveToInitAnchoredPosition(float time, float delay, Ease ease, Action onComplete) {
  // Happens at once and not when the delay ends, so the object is already on while it waits at its
  // old place.
  _object->SetActive(true);
  Slide(LeanMoveAnchored(_object, _initAnchoredPosition, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToInitAnchoredPositionX(float time, float delay, Ease ease, Action onComplete) {
  _object->SetActive(true);
  Slide(LeanMoveAnchoredX(_object, _initAnchoredPosition.x, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToInitAnchoredPositionY(float time, float delay, Ease ease, Action onComplete) {
  _object->SetActive(true);
  Slide(LeanMoveAnchoredY(_object, _initAnchoredPosition.y, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToHideAnchoredPosition(float time, float delay, Ease ease, Action onComplete) {
  // The object stays active after arriving; a caller that wants it off can do that in
  // `onComplete`.
  Slide(LeanMoveAnchored(_object, _hideAnchoredPosition, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToHideAnchoredPositionX(float time, float delay, Ease ease, Action onComplete) {
  Slide(LeanMoveAnchoredX(_object, _hideAnchoredPosition.x, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToHideAnchoredPositionY(float time, float delay, Ease ease, Action onComplete) {
  Slide(LeanMoveAnchoredY(_object, _hideAnchoredPosition.y, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToInitLocalPosition(float time, float delay, Ease ease, Action onComplete) {
  Slide(Tween::MoveLocal(_object, _initLocalPosition, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::MoveToHideLocalPosition(float time, float delay, Ease ease, Action onComplete) {
  Slide(Tween::MoveLocal(_object, _hideLocalPosition, time), delay, ease, std::move(onComplete));
}

void GameObjectInfo::SetGlobalHidePosition(Vec2 position) {
  SetHidePosition(Space::Global, position);
  // Must come after SetHidePosition, which overwrites this field with the place read back from the
  // object. The stored value is then exactly the one passed in.
  _hideGlobalPosition = position;
}

void GameObjectInfo::SetLocalHidePosition(Vec2 position) {
  SetHidePosition(Space::Local, position);
  _hideLocalPosition = position;
}

Vec2 GameObjectInfo::CalculateGlobalPositionByAnchored(Vec2 anchored) const {
  const Vec2 local = CalculateLocalPositionByAnchored(anchored);
  // An object without a parent has its local place in world space already, so no conversion is
  // needed.
  return _object->Parent() ? _object->Parent()->ToWorld(local) : local;
}

Vec2 GameObjectInfo::CalculateLocalPositionByAnchored(Vec2 anchored) const {
  // The gap between local and anchored position is taken from where the object is now and applied
  // to the new place. With local (30, 10) and anchored (10, 0) the gap is (20, 10), so anchored
  // (50, 5) gives local (70, 15). The result holds for the current parent and anchors.
  return _object->LocalPosition() - _object->AnchoredPosition() + anchored;
}

void GameObjectInfo::SetParent(NodeRef parent) {
  _object->SetParent(parent);
}

void GameObjectInfo::AttachToInitParent() {
  // The stored local and anchored places were measured under the parent recorded at construction,
  // so they fit again once the object is back there. SetInitParent changes which parent this is.
  SetParent(_initParent);
}

Vec2 GameObjectInfo::Position(Space space) const {
  if (space == Space::Global) return _object->WorldPosition();
  return space == Space::Local ? _object->LocalPosition() : _object->AnchoredPosition();
}

void GameObjectInfo::SetPosition(Space space, Vec2 position) {
  switch (space) {
    case Space::Global:
      return _object->SetWorldPosition(position);
    case Space::Local:
      return _object->SetLocalPosition(position);
    case Space::Anchored:
      return _object->SetAnchoredPosition(position);
  }
}

// Puts the object there for a moment, and reads the place off it.
void GameObjectInfo::SetHidePosition(Space space, Vec2 position) {
  // Remembered in anchored form and restored last, after all three readings. SetPosition is called
  // directly because Place would cancel a running slide, and setting a hiding place is no reason
  // to stop one.
  const Vec2 home = _object->AnchoredPosition();
  SetPosition(space, position);
  _hideGlobalPosition = _object->WorldPosition();
  _hideLocalPosition = _object->LocalPosition();
  _hideAnchoredPosition = _object->AnchoredPosition();
  _object->SetAnchoredPosition(home);
}

void GameObjectInfo::Place(Space space, Axes axes, Vec2 position) {
  TryCancelMoveLtd();
  // The axis that is not wanted is refilled from the current position in the same space. Moving an
  // object at (5, 7) to (100, 0) along X gives (100, 7).
  if (axes == Axes::X) position.y = Position(space).y;
  if (axes == Axes::Y) position.x = Position(space).x;
  SetPosition(space, position);
}

void GameObjectInfo::Show(Space space, Axes axes, Vec2 position) {
  _object->SetActive(true);
  Place(space, axes, position);
}

void GameObjectInfo::Hide(Space space, Axes axes, Vec2 position, bool needDisable) {
  // Positioned before it is switched off, so it is already in its hiding place when next
  // activated.
  Place(space, axes, position);
  if (needDisable) _object->SetActive(false);
}

void GameObjectInfo::Slide(Tween tween, float delay, Ease ease, Action onComplete) {
  // Must precede the assignment, since `_moveLtd` is the only handle kept on the old slide; once
  // overwritten, that slide could no longer be cancelled from here.
  TryCancelMoveLtd();
  _moveLtd = tween.Delay(delay).Ease(ease).OnComplete(std::move(onComplete));
}

}  // namespace game::shell
