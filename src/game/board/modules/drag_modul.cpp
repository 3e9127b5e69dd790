/*
 * Drives a drag from the pointer state on each update. While the pointer is held, capture, start
 * and movement are tried in that order, each guarded by the state the earlier one leaves, so a
 * single update can pass through all three. The lift runs the drop and then the release. If the
 * held thing is removed midway, OnRemoveItem winds the drag up instead.
 */
#include "game/board/modules/drag_modul.h"

#include "engine/input/input.h"
#include "game/board/game_field.h"
#include "game/board/generators/factory.h"
#include "game/board/surroundings.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

namespace {
// In the board's own units. A press that stays within it is a tap.
constexpr float kDragThreshold = 30;
}  // namespace

void DragModul::UpdateDragAndDrop() {
  if (_gameField->IsMainField() && (Dialogs().IsAnyDialogOpen() || Surroundings::IsCarouselScrolling())) return;
  if (Input::IsPointerHeld()) {
    CapturedItem();
    StartDragItem();
    NowDragItem();
    return;
  }
  _mouseDown = false;
  // The drop needs `_draggableItem`, which ReleasedItem clears, so this order matters.
  if (_dragNow) EndDragItem();
  ReleasedItem();
}

void DragModul::CapturedItem() {
  if (_draggableItem) return;
  // The position is noted once per press, and later updates search at that same point. Sliding a
  // held pointer onto an item therefore does not pick it up.
  if (!std::exchange(_mouseDown, true)) _startMousePosition = Input::PointerWorldPosition();
  const Ref<IDraggedItem> found = _gameField->GetNearestDraggedItem(_startMousePosition);
  if (!found || !found->GetEnableBlockRayCast() || !found->CheckAvailableDrag()) return;
  _draggableItem = found;
  found->OnCaptured();
  found->OnRemove.Add({this, &DragModul::OnRemoveItem});
}

void DragModul::StartDragItem() {
  if (!_draggableItem || _dragNow) return;
  // The threshold follows the board's scale: at 0.5 it is 15 world units.
  const float threshold = kDragThreshold * _gameField->Node().WorldScale().x;
  if (Distance(_startMousePosition, Input::PointerWorldPosition()) < threshold) return;
  _draggableItem->OnStartDrag();
  // Set before the board's event, so listeners find DragNow() true.
  _dragNow = true;
  _gameField->InvokeOnStartDragItem();
}

void DragModul::NowDragItem() {
  if (!_dragNow || !_draggableItem) return;
  _draggableItem->SetGlobalPosition(Input::PointerWorldPosition());
  if (const Ref<Item> item = _draggableItem->GetItem()) {
    UpdateMergeFx(_gameField->GetAvailableMergeItem(item));
    UpdateFactoryFx(_gameField->GetAvailableFactory(item));
  }
}

void DragModul::EndDragItem() {
  // Cleared before the drop, which may remove the item: OnRemoveItem then sees no drag and does
  // not end it a second time.
  _dragNow = false;
  // OnDisableModul also comes here when nothing is held.
  if (_draggableItem) _draggableItem->OnEndDrag();
}

void DragModul::ReleasedItem() {
  if (const Ref<IDraggedItem> released = std::exchange(_draggableItem, nullptr)) {
    released->OnReleased();
    released->OnRemove.Remove(this);
  }
  UpdateMergeFx(nullptr);
  UpdateFactoryFx(nullptr);
}

void DragModul::OnRemoveItem() {
  // A pointer still held counts as a new press from here on, with a new start position.
  _mouseDown = false;
  const Ref<Item> item = _draggableItem->GetItem();
  if (_dragNow && item) {
    // No drop is resolved: it would put the dying item back on the board.
    _dragNow = false;
    item->CancelDrag();
    _gameField->InvokeOnEndDragItem();
  } else if (_dragNow) {
    EndDragItem();
  }
  ReleasedItem();
}

void DragModul::UpdateMergeFx(Ref<Item> target) {
  // Called on every update of a drag, so an unchanged target must not restart its effect.
  if (target == _availableForMergeItem) return;
  if (_availableForMergeItem) _availableForMergeItem->StopMergeAvailableFx();
  _availableForMergeItem = target;
  if (target) target->PlayMergeAvailableFx();
}

void DragModul::UpdateFactoryFx(Ref<Factory> factory) {
  if (factory == _availableFactory) return;
  if (_availableFactory) _availableFactory->DisableAvailableFx();
  _availableFactory = factory;
  if (factory) factory->EnableAvailableFx();
}

}  // namespace game::board
