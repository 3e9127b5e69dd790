#pragma once

#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "game/prelude.h"

namespace engine {
class ScrollView;
}

// What the scrolling lists ask of a scroll view: whether an item is in sight, which position shows it, and how to get
// there. Positions are normalized; an axis that does not scroll, or has nothing to scroll, keeps its present value.
namespace game::shell::ScrollRectExtensions {

// The position that centres a point, measured from the content's bottom left corner, or an item.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item);
// The position that puts an item at the left or right edge. The content's pivot must be on its left side.
Vec2 CalculateFocusedLeftScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item);
Vec2 CalculateFocusedRightScrollPosition(Ref<ScrollView> view, Ref<SceneObject> item);

void FocusAtPoint(Ref<ScrollView> view, Vec2 focusPoint);
void FocusOnItem(Ref<ScrollView> view, Ref<SceneObject> item);
void ScrollToNormalizedPositionX(Ref<ScrollView> view, float x);

Tween ScrollToItem(Ref<ScrollView> view, Ref<SceneObject> item, float time, Action onComplete = {},
                   Ease ease = Ease::Linear);
Tween ScrollToNormalizedPositionX(Ref<ScrollView> view, float x, float time);

// These ease out over 1 / `speed` seconds of real time.
Routine LerpToScrollPositionCoroutine(Ref<ScrollView> view, Vec2 target, float speed);
Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 focusPoint, float speed);
Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<SceneObject> item, float speed);

// Wholly in sight along the axis that scrolls.
bool IsInViewport(Ref<ScrollView> view, Ref<SceneObject> item);
bool CheckItemFullyVisibleVertical(Ref<ScrollView> view, Ref<SceneObject> item);
bool CheckItemFullyVisibleByHorizontal(Ref<ScrollView> view, Ref<SceneObject> item);
// At least partly in sight.
bool CheckItemVisibleByHorizontal(Ref<ScrollView> view, Ref<SceneObject> item);
// Wholly above or below the viewport.
bool CheckItemInVisibleByVertical(Ref<ScrollView> view, Ref<SceneObject> item);
// "left" or "right".
std::string GetClosestEdgeHorizontal(Ref<ScrollView> view, Ref<SceneObject> item);

// The child of the content that is nearest to the view's own position; none without children.
Ref<SceneObject> GetActiveItem(Ref<ScrollView> view);
// A sensitivity below 1 favours the other children over the active one.
Ref<SceneObject> GetNearestItem(Ref<ScrollView> view, float swipeSensitivity);
// The same, favouring the other children over the given one.
Ref<SceneObject> GetNearestItem(Ref<ScrollView> view, Ref<SceneObject> current, float swipeSensitivity);

}  // namespace game::shell::ScrollRectExtensions
