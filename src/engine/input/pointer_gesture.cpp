#include "engine/input/pointer_gesture.h"

#include <utility>

#include "engine/input/handler_search.h"
#include "engine/input/input.h"

namespace engine {

void PointerGesture::Press(Vec2 position) {
  const Ref<SceneObject> hit = Input::HitTest(position);
  _event = {.position = position, .delta = {}, .pressPosition = position, .pressed = hit};
  _pressTarget = NearestWith<PointerPressHandler>(hit);
  _clickTarget = NearestWith<PointerClickHandler>(hit);
  _dragTarget = NearestWith<PointerDragHandler>(hit);
  _dragging = false;

  if (Input::SelectedObject() != _pressTarget) Input::Select(nullptr);
  SendTo<PointerPressHandler>(_pressTarget, [this](auto& handler) { handler.OnPointerDown(_event); });
  SendTo<PointerDragHandler>(_dragTarget, [this](auto& handler) { handler.OnPotentialDrag(_event); });
}

void PointerGesture::Move(Vec2 position) {
  if (position == _event.position) return;
  _event.delta = position - std::exchange(_event.position, position);
  if (!_dragTarget) return;
  if (!_dragging && Distance(position, _event.pressPosition) >= kDragThreshold) BeginDrag();
  if (_dragging) SendTo<PointerDragHandler>(_dragTarget, [this](auto& handler) { handler.OnDrag(_event); });
}

void PointerGesture::Release() {
  const Ref<SceneObject> clickTarget = _clickTarget;
  const bool isClick = clickTarget && NearestWith<PointerClickHandler>(Input::HitTest(_event.position)) == clickTarget;
  LetGoOfPressed();
  if (isClick) SendTo<PointerClickHandler>(clickTarget, [this](auto& handler) { handler.OnPointerClick(_event); });
  Cancel();
}

void PointerGesture::Cancel() {
  LetGoOfPressed();
  const Ref<SceneObject> dragTarget = std::exchange(_dragTarget, nullptr);
  if (std::exchange(_dragging, false)) {
    SendTo<PointerDragHandler>(dragTarget, [this](auto& handler) { handler.OnEndDrag(_event); });
  }
}

void PointerGesture::BeginDrag() {
  _dragging = true;
  if (_pressTarget != _dragTarget) LetGoOfPressed();
  PointerEvent event = _event;
  event.delta = event.position - event.pressPosition;
  SendTo<PointerDragHandler>(_dragTarget, [&](auto& handler) { handler.OnBeginDrag(event); });
}

void PointerGesture::LetGoOfPressed() {
  _clickTarget = nullptr;
  SendTo<PointerPressHandler>(std::exchange(_pressTarget, nullptr),
                              [this](auto& handler) { handler.OnPointerUp(_event); });
}

}  // namespace engine
