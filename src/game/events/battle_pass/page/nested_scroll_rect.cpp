/*
 * Starts a drag only if its larger movement lies along an axis this list scrolls; equal movement
 * on both axes counts as vertical.
 */
#include "game/events/battle_pass/page/nested_scroll_rect.h"

#include "engine/core/class_registry.h"

namespace game::events {

REGISTER_CLASS_AS(NestedScrollRect, "ScrollRectCustom.NestedScrollRect");

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const bool isSideways = std::abs(event.delta.x) > std::abs(event.delta.y);
  if (isSideways ? IsHorizontal() : IsVertical()) ScrollView::OnBeginDrag(event);
}

}  // namespace game::events
