/*
 * Holds the tool on a builder's button, moves it by pointer or by tween, and switches its
 * animation together with its drawing order. `Init` comes first, since it records the home
 * position and the size that later calls rely on. One tween handle serves the moves, so a new
 * placement replaces the one under way.
 */
#include "game/castle/builders/drag_object.h"

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/castle/builders/direction_arrow.h"

namespace game::castle {
namespace {

constexpr int kRestingOrder = 140;
constexpr int kDraggedOrder = 200;
constexpr float kMoveTime = 0.2f;

}  // namespace

REGISTER_CLASS(DragItem);
REGISTER_CLASS(DragObject);

void DragItem::Describe(Fields<DragItem>& fields) {
  fields.Required("_animator", &DragItem::_animator);
}

float DragItem::OnStartBuild() {
  _animator->SetTrigger("action");
  return _animator->ClipLength("action");
}

void DragObject::Describe(Fields<DragObject>& fields) {
  fields.Required("_root", &DragObject::_root);
  fields.Required("_animator", &DragObject::_animator);
  fields.Required("_canvas", &DragObject::_canvas);
}

void DragObject::Init(Ref<DragItem> itemTemplate) {
  // Taken before any drag, as this is where a missed drop returns to.
  _initPosition = Node().LocalPosition();
  _size = Node().Size() * Node().WorldScale();
  if (itemTemplate) _dragItem = Instantiate(itemTemplate, _root);
}

bool DragObject::CheckMouseOver() const {
  // An upright box around the node's centre; the lean from `UpdateRotation` doesn't turn it.
  return Rect{-_size / 2, _size / 2}.Contains(Input::PointerWorldPosition() - Node().WorldPosition());
}

void DragObject::SetPosition(Vec2 worldPosition) {
  // A move still running would pull the object away from the pointer.
  _moveLtd.Cancel();
  Node().SetWorldPosition(worldPosition);
}

void DragObject::MoveToPosition(Vec2 localPosition, Action onComplete) {
  _moveLtd.Cancel();
  _moveLtd = Tween::MoveLocal(this, localPosition, kMoveTime).Ease(Ease::OutExpo).OnComplete(std::move(onComplete));
}

void DragObject::Attach(Ref<SceneObject> parent) {
  _moveLtd.Cancel();
  Node().SetParent(parent);
}

void DragObject::UpdateRotation(Vec2 from, Vec2 to) {
  const float angle = AngleFromDown(from, to);
  Node().SetWorldAngle(angle);
  // The opposite local turn cancels the holder's: at 90 the item gets -90.
  if (_dragItem) _dragItem->Node().SetLocalAngle(-angle);
}

float DragObject::OnStartBuild() {
  // With no item there is nothing to wait for, hence zero.
  return _dragItem ? _dragItem->OnStartBuild() : 0;
}

void DragObject::SetDragStay() {
  // Shares its trigger with `SetCloseStay`; the difference is the order, 200 against 140, which
  // lifts the dragged item above its resting level.
  SetStay("idle_stay", kDraggedOrder);
}

void DragObject::SetOpenStay() {
  SetStay("open_stay", kRestingOrder);
}

void DragObject::SetReadyStay() {
  SetStay("ready_stay", kRestingOrder);
}

void DragObject::SetCloseStay() {
  SetStay("idle_stay", kRestingOrder);
}

void DragObject::SetStay(const std::string& trigger, int order) {
  _animator->SetTrigger(trigger);
  _canvas->SetOrder(order);
}

}  // namespace game::castle
