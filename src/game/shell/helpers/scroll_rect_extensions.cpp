/*
 * Turns the places of items into normalized scroll positions and applies them at once, by tween or
 * frame by frame in a coroutine. Centring goes through CalculateFocusedScrollPosition and edge
 * alignment through AlignHorizontally; both start from the view's present position and replace
 * only the axes they can compute. The visibility checks compare rectangles built by AroundPivot,
 * and the nearest-item functions share the search in FindNearest.
 */
#include "game/shell/helpers/scroll_rect_extensions.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/controls/scroll_view.h"

namespace game::shell::ScrollRectExtensions {
namespace {

Vec2 CenterIn(const SceneObject& space, const SceneObject& item) {
  // Passing through world space lets the item sit at any depth below or outside `space`. The
  // centre of its rectangle is used, so its pivot has no influence.
  return space.ToLocal(item.ToWorld(item.LocalRect().Center()));
}

Rect AroundPivot(Vec2 position, Vec2 size, Vec2 pivot) {
  // The pivot is the share of the size that lies left of and below the position: at x 10 with
  // width 100 and pivot 0.25, the rectangle runs from -15 to 85.
  return {position - size * pivot, position + size * (kOne - pivot)};
}

// An item and the viewport at the size they have on the screen, from the viewport's pivot. The item's own scale counts
// twice, which makes one that is shrinking away smaller still.
struct OnScreen {
  OnScreen(const SceneObject& viewportObject, const SceneObject& itemObject)
      : viewport(AroundPivot(kZero, viewportObject.Size() * viewportObject.WorldScale(), viewportObject.Pivot())),
        item(AroundPivot(viewportObject.ToLocal(itemObject.WorldPosition()) * itemObject.WorldScale(),
                         itemObject.Size() * itemObject.WorldScale() * itemObject.LocalScale(), itemObject.Pivot())) {}

  bool IsItemOutside(int axis) const {
    // The comparisons are strict, so an item that just touches the viewport's edge is not outside.
    return item.min[axis] > viewport.max[axis] || item.max[axis] < viewport.min[axis];
  }

  Rect viewport;
  Rect item;
};

// The position that puts the item's local `itemX` that far from the viewport's left edge.
Vec2 AlignHorizontally(const ScrollView& view, const SceneObject& item, float itemX, float inset) {
  Vec2 position = view.NormalizedPosition();
  const float range = view.Content()->Size().x - view.Viewport()->Size().x;
  // Content 1000 wide in a viewport of 400 has a range of 600, so a left edge at 300 with inset 0
  // gives 300 / 600 = 0.5. Near either end the clamp wins and the item stops short of the
  // requested edge. Content that fits has no positive range to divide by.
  if (range > 0) position.x = Clamp01((view.Content()->ToLocal(item.ToWorld({itemX, 0})).x - inset) / range);
  return position;
}

Tween ScrollTo(Ref<ScrollView> view, Vec2 target, float time) {
  // The start is read at the call. The steps write both axes, so an axis whose target equals its
  // start is held there while the tween runs.
  return Tween::Value(view, view->NormalizedPosition(), target, time, {view.Get(), &ScrollView::SetNormalizedPosition});
}

// The distances of all children but `favourite` are multiplied by `factor`.
Ref<SceneObject> FindNearest(const ScrollView& view, Ref<SceneObject> favourite, float factor) {
  Ref<SceneObject> nearest;
  float least = 0;
  for (const Ref<SceneObject> child : view.Content()->Children()) {
    // With a factor of 0.5, a child 150 away counts as 75 and beats the favourite at 100.
    const float distance =
        Distance(child->WorldPosition(), view.Node().WorldPosition()) * (child == favourite ? 1 : factor);
    // The first child is accepted at any distance; on a tie the earlier child stays.
    if (nearest && distance >= least) continue;
    nearest = child;
    least = distance;
  }
  return nearest;
}

}  // namespace

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint) {
  const SceneObject& content = *view->Content();
  // The content's parent serves as the viewport here, so the content must have one.
  const Vec2 viewportSize = content.Parent()->Size();
  const Vec2 range = content.Size() * content.LocalScale() - viewportSize;
  // The offset puts the point in the middle of the viewport. With unscaled content of 1000 and a
  // viewport of 400, a point at 500 gives (500 - 200) / 600 = 0.5, while one at 100 gives a
  // negative share that is clamped to 0.
  const Vec2 offset = focusPoint * content.LocalScale() - viewportSize / 2;

  Vec2 position = view->NormalizedPosition();
  if (view->IsHorizontal() && range.x > 0) position.x = Clamp01(offset.x / range.x);
  if (view->IsVertical() && range.y > 0) position.y = Clamp01(offset.y / range.y);
  return position;
}

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item) {
  const SceneObject& content = *view->Content();
  // Subtracting the rectangle's minimum moves the origin from the content's pivot to its bottom
  // left corner, from which the other overload measures.
  return CalculateFocusedScrollPosition(view, CenterIn(content, *item) - content.LocalRect().min);
}

Vec2 CalculateFocusedLeftScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item) {
  return AlignHorizontally(*view, *item, item->LocalRect().min.x, 0);
}

Vec2 CalculateFocusedRightScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item) {
  // An inset of the full viewport width brings the item's right edge to the viewport's right edge.
  return AlignHorizontally(*view, *item, item->LocalRect().max.x, view->Viewport()->Size().x);
}

void FocusAtPoint(Ref<ScrollView> view, Vec2 focusPoint) {
  view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

void FocusOnItem(Ref<ScrollView> view, Ref<SceneObject> item) {
  view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

void ScrollToNormalizedPositionX(Ref<ScrollView> view, float x) {
  view->SetHorizontalNormalizedPosition(x);
}

Tween ScrollToItem(Ref<ScrollView> view, Ref<SceneObject> item, float time, Action onComplete, Ease ease) {
  return ScrollTo(view, CalculateFocusedScrollPosition(view, item), time).Ease(ease).OnComplete(onComplete);
}

Tween ScrollToNormalizedPositionX(Ref<ScrollView> view, float x, float time) {
  return ScrollTo(view, {x, view->VerticalNormalizedPosition()}, time);
}

// `speed` must be positive: at 0 the share never grows, and the loop runs for as long as the view
// exists.
Routine LerpToScrollPositionCoroutine(Ref<ScrollView> view, Vec2 target, float speed) {
  const Vec2 start = view->NormalizedPosition();
  // NOLINTNEXTLINE(cert-flp30-c,clang-analyzer-security.FloatLoopCounter): the share of the way, a frame at a time
  for (float t = 0; t < 1; t += speed * Time::UnscaledDelta()) {
    // The curve is quick at first and slow at the end: at t = 0.5 it has covered 1 - 0.25 = 0.75
    // of the way.
    view->SetNormalizedPosition(Lerp(start, target, 1 - (1 - t) * (1 - t)));
    co_await Wait::NextFrame();
    // The view can be destroyed during the wait, so it is tested before it is used again.
    if (!view) co_return;
  }
  // The loop leaves before drawing t = 1, so the exact target has to be set here.
  view->SetNormalizedPosition(target);
}

Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 focusPoint, float speed) {
  // Not a coroutine itself: the target is computed once, at the call, and does not follow content
  // that changes size during the scroll.
  return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, focusPoint), speed);
}

Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<SceneObject> item, float speed) {
  return LerpToScrollPositionCoroutine(view, CalculateFocusedScrollPosition(view, item), speed);
}

bool IsInViewport(Ref<ScrollView> view, Ref<SceneObject> item) {
  // A view that scrolls both ways is judged by its vertical axis alone; one that scrolls neither
  // way gives false.
  if (view->IsVertical()) return CheckItemFullyVisibleVertical(view, item);
  return view->IsHorizontal() && CheckItemFullyVisibleByHorizontal(view, item);
}

bool CheckItemFullyVisibleVertical(Ref<ScrollView> view, Ref<SceneObject> item) {
  const Rect viewport = view->Viewport()->LocalRect();
  const Rect box = AroundPivot(CenterIn(*view->Viewport(), *item), item->Size() * item->LocalScale(), item->Pivot());
  // Strict again: an item flush with an edge does not count as fully visible.
  return box.min.y > viewport.min.y && box.max.y < viewport.max.y;
}

bool CheckItemFullyVisibleByHorizontal(Ref<ScrollView> view, Ref<SceneObject> item) {
  const OnScreen boxes(*view->Viewport(), *item);
  return boxes.item.min.x > boxes.viewport.min.x && boxes.item.max.x < boxes.viewport.max.x;
}

bool CheckItemVisibleByHorizontal(Ref<ScrollView> view, Ref<SceneObject> item) {
  return !OnScreen(*view->Viewport(), *item).IsItemOutside(0);
}

bool CheckItemInVisibleByVertical(Ref<ScrollView> view, Ref<SceneObject> item) {
  return OnScreen(*view->Viewport(), *item).IsItemOutside(1);
}

std::string GetClosestEdgeHorizontal(Ref<ScrollView> view, Ref<SceneObject> item) {
  const Rect viewport = view->Viewport()->LocalRect();
  const Rect box = AroundPivot(CenterIn(*view->Viewport(), *item), item->Size(), item->Pivot());
  // The gaps are compared without their signs, so an edge beyond the viewport counts by its
  // distance too. Equal gaps give "right".
  return std::abs(box.min.x - viewport.min.x) < std::abs(box.max.x - viewport.max.x) ? "left" : "right";
}

Ref<SceneObject> GetActiveItem(Ref<ScrollView> view) {
  // A factor of 1 leaves the plain distances to decide, so no favourite is needed.
  return FindNearest(*view, nullptr, 1);
}

Ref<SceneObject> GetNearestItem(Ref<ScrollView> view, float swipeSensitivity) {
  return GetNearestItem(view, GetActiveItem(view), swipeSensitivity);
}

Ref<SceneObject> GetNearestItem(Ref<ScrollView> view, Ref<SceneObject> current, float swipeSensitivity) {
  return FindNearest(*view, current, swipeSensitivity);
}

}  // namespace game::shell::ScrollRectExtensions
