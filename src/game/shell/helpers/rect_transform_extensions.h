#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node_ref.h"
#include "game/prelude.h"

namespace game::shell {

// Shortcuts for an object's rectangle.
namespace RectTransformExtensions {

void SetSizeX(NodeRef node, float x);
void SetSizeY(NodeRef node, float y);
void SetPivotX(NodeRef node, float x);
void SetPivotY(NodeRef node, float y);
void SetAnchoredPositionX(NodeRef node, float x);
void SetAnchoredPositionY(NodeRef node, float y);
inline Vec2 GetRectSize(NodeRef node) {
  return node->Size();
}
// Anchors the rectangle to the centre of its parent.
void SetDefaultAnchoredPosition(NodeRef node);

// Moves the pivot onto the parent's vertical axis, at the height of the point. The rectangle stays where it is.
void SetPivotToGlobalPosition(NodeRef node, Vec2 worldPoint);

// Where, in its parent's space, the object lies just outside the bounds on that side: kLeft, kUp, kRight or kDown. Any
// other direction gives its present place. Both rectangles are taken to have their pivots at the centre.
Vec2 GetLocalPositionOffBoundsByDirection(NodeRef bounds, NodeRef node, Vec2 direction);

// These read the start value when they are called, not when a delay ends, and hold the other axis at it.
Tween LeanSizeX(NodeRef node, float to, float time);
Tween LeanSizeY(NodeRef node, float to, float time);
Tween LeanMoveAnchored(NodeRef node, Vec2 position, float time);
Tween LeanMoveAnchoredX(NodeRef node, float x, float time);
Tween LeanMoveAnchoredY(NodeRef node, float y, float time);

}  // namespace RectTransformExtensions

}  // namespace game::shell
