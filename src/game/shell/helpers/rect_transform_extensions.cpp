/*
 * Changes one part of a rectangle at a time. The node takes whole vectors, so each one-axis setter
 * reads the present value and writes it back with one component replaced. The tweens build their
 * targets the same way and hand their steps to the node's own setter through LeanSize or
 * LeanMoveAnchored. The two functions that deal with world points convert them with ToParentSpace,
 * because local positions are measured there.
 */
#include "game/shell/helpers/rect_transform_extensions.h"

namespace game::shell {
namespace {

Vec2 ToParentSpace(const SceneObject& node, Vec2 worldPoint) {
  // Without a parent, local and world space are the same.
  return node.Parent() ? node.Parent()->ToLocal(worldPoint) : worldPoint;
}

Tween LeanSize(NodeRef node, Vec2 to, float time) {
  return Tween::Value(node, node->SizeDelta(), to, time, {node.Get(), &SceneObject::SetSizeDelta});
}

}  // namespace

void RectTransformExtensions::SetSizeX(NodeRef node, float x) {
  node->SetSizeDelta({x, node->SizeDelta().y});
}

void RectTransformExtensions::SetSizeY(NodeRef node, float y) {
  node->SetSizeDelta({node->SizeDelta().x, y});
}

void RectTransformExtensions::SetPivotX(NodeRef node, float x) {
  node->SetPivot({x, node->Pivot().y});
}

void RectTransformExtensions::SetPivotY(NodeRef node, float y) {
  node->SetPivot({node->Pivot().x, y});
}

void RectTransformExtensions::SetAnchoredPositionX(NodeRef node, float x) {
  node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredPositionY(NodeRef node, float y) {
  node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

void RectTransformExtensions::SetDefaultAnchoredPosition(NodeRef node) {
  node->SetAnchors(kOne / 2, kOne / 2);
}

void RectTransformExtensions::SetPivotToGlobalPosition(NodeRef node, Vec2 worldPoint) {
  const Vec2 position{0, ToParentSpace(*node, worldPoint).y};
  Vec2 pivot = node->Pivot();
  for (const int axis : {0, 1}) {
    // The pivot shifts by the distance to the new position as a share of the size: with height
    // 200, pivot 0.5 and a point 50 higher, it becomes 0.5 + 50 / 200 = 0.75. This needs the old
    // local position, so it comes before the setters. An axis of size zero would divide by zero
    // and keeps its pivot.
    if (node->Size()[axis] != 0) pivot[axis] += (position - node->LocalPosition())[axis] / node->Size()[axis];
  }
  node->SetPivot(pivot);
  node->SetLocalPosition(position);
}

Vec2 RectTransformExtensions::GetLocalPositionOffBoundsByDirection(NodeRef bounds, NodeRef node, Vec2 direction) {
  // The distance between the centres when the two rectangles just touch, in world units: widths of
  // 800 and 100 give 450.
  const Vec2 reach = (bounds->Size() * bounds->WorldScale() + node->Size() * node->WorldScale()) / 2;
  Vec2 position = node->WorldPosition();
  for (const Vec2 side : {kLeft, kUp, kRight, kDown}) {
    const int axis = side.x != 0 ? 0 : 1;
    // Only the axis of the chosen side changes; the other keeps the object's present world
    // coordinate.
    if (Approximately(direction, side)) position[axis] = (bounds->WorldPosition() + reach * side)[axis];
  }
  return ToParentSpace(*node, position);
}

Tween RectTransformExtensions::LeanSizeX(NodeRef node, float to, float time) {
  return LeanSize(node, {to, node->SizeDelta().y}, time);
}

Tween RectTransformExtensions::LeanSizeY(NodeRef node, float to, float time) {
  return LeanSize(node, {node->SizeDelta().x, to}, time);
}

Tween RectTransformExtensions::LeanMoveAnchored(NodeRef node, Vec2 position, float time) {
  return Tween::Value(node, node->AnchoredPosition(), position, time, {node.Get(), &SceneObject::SetAnchoredPosition});
}

Tween RectTransformExtensions::LeanMoveAnchoredX(NodeRef node, float x, float time) {
  return LeanMoveAnchored(node, {x, node->AnchoredPosition().y}, time);
}

Tween RectTransformExtensions::LeanMoveAnchoredY(NodeRef node, float y, float time) {
  return LeanMoveAnchored(node, {node->AnchoredPosition().x, y}, time);
}

}  // namespace game::shell
