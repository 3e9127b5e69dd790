/*
 * Supplies what the concrete groups share: the choice of children, the padding arithmetic and the
 * placing of a child on one axis. A subclass's Arrange takes Members, finds a start with
 * AlignedStart and hands children to Place. Starts are counted inward from the left or top edge,
 * and Place turns them into anchored positions.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Optional("paddingLeft", &LayoutGroup::_paddingLeft);
  fields.Optional("paddingRight", &LayoutGroup::_paddingRight);
  fields.Optional("paddingTop", &LayoutGroup::_paddingTop);
  fields.Optional("paddingBottom", &LayoutGroup::_paddingBottom);
  fields.Optional("align", &LayoutGroup::_align);
}

bool LayoutGroup::TakesPart(const SceneObject& child) {
  if (!child.IsActive()) return false;
  const Ref<LayoutElement> element = child.Get<LayoutElement>();
  return !element || !element->IsEnabled() || !element->IgnoresLayout();
}

void LayoutGroup::MarkDirty() {
  Layout::MarkDirty(Node());
}

std::vector<Ref<SceneObject>> LayoutGroup::Members() const {
  // This is a copy, so the filter leaves the object's own child list alone.
  std::vector<Ref<SceneObject>> members = Node().Children();
  std::erase_if(members, [](const Ref<SceneObject>& child) { return !TakesPart(*child); });
  return members;
}

float LayoutGroup::TotalPadding(Axis axis) const {
  return axis == Axis::Horizontal ? _paddingLeft + _paddingRight : _paddingTop + _paddingBottom;
}

float LayoutGroup::InnerSize(Axis axis) const {
  return Along(Node().Size(), axis) - TotalPadding(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  const float padding = axis == Axis::Horizontal ? _paddingLeft : _paddingTop;
  // A width of 300 with paddings 10 and 20 leaves 270; content of 150 at a share of 0.5 starts at
  // 10 + 120 * 0.5 = 70. Content larger than the room gives a negative remainder and overhangs.
  return padding + (InnerSize(axis) - size) * Along(AlignmentShares(_align), axis);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float start, float size, float scale) {
  const bool horizontal = axis == Axis::Horizontal;
  Vec2 anchorMin = child.AnchorMin();
  Vec2 anchorMax = child.AnchorMax();
  Vec2 sizeDelta = child.SizeDelta();
  Vec2 position = child.AnchoredPosition();
  Along(anchorMin, axis) = Along(anchorMax, axis) = horizontal ? 0 : 1;
  Along(sizeDelta, axis) = size;
  // The position is that of the pivot, and y grows upward: height 40 at start 10 with pivot y 0.5
  // and scale 1 gives -10 - 20 = -30.
  Along(position, axis) =
      horizontal ? start + size * scale * child.Pivot().x : -start - size * scale * (1 - child.Pivot().y);
  child.SetAnchors(anchorMin, anchorMax);
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(position);
}

}  // namespace engine
