/*
 * Shares drags between an inner scroll view and its parent. The owner is chosen once, when the
 * drag begins, so each view gets a matching begin, move and end. When the drag ends, the inner
 * view glides to a page.
 */
#include "game/store/containers/nested_scroll_rect.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "game/shell/helpers/scroll_rect_extensions.h"

namespace game::store {
namespace {

// Makes a short swipe enough to reach the next page.
constexpr float kSwipeSensitivity = 0.3f;
constexpr float kSnapTime = 0.5f;

}  // namespace

REGISTER_CLASS(NestedScrollRect);

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  // Stops a glide still under way, which would pull against the finger.
  _moveLtd.Cancel();
  _pageAtDragStart = shell::ScrollRectExtensions::GetActiveItem(this);
  const float across = std::abs(event.delta.x);
  const float upright = std::abs(event.delta.y);
  // In a horizontal row a first move of 3 across and 10 upright goes to the parent; equal amounts
  // stay here.
  _isParentDragged = parentScrollRect && ((IsVertical() && upright < across) || (IsHorizontal() && across < upright));
  if (_isParentDragged) return parentScrollRect->OnBeginDrag(event);
  ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
  if (_isParentDragged) return parentScrollRect->OnDrag(event);
  ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
  if (_isParentDragged) {
    parentScrollRect->OnEndDrag(event);
  } else {
    ScrollView::OnEndDrag(event);
    _OnEndDrag.Raise();
  }
  // Runs after a parent's drag too, since the start of that drag may have stopped a glide between
  // two pages.
  if (const auto page = shell::ScrollRectExtensions::GetNearestItem(this, _pageAtDragStart, kSwipeSensitivity)) {
    _moveLtd = shell::ScrollRectExtensions::ScrollToItem(this, page, kSnapTime, {}, Ease::OutQuart);
  }
}

}  // namespace game::store
