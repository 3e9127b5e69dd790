/*
 * Lines children up along one direction and aligns each on its own across it. MeasureMembers
 * brings every child's request into a usable form, and Total folds those into the group's own
 * request. Arrange measures afresh, then shrinks, grows or spreads the children along the
 * direction, or fits them one by one across it.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout.h"

namespace engine {

REGISTER_CLASS(HorizontalLayoutGroup);
REGISTER_CLASS(VerticalLayoutGroup);

// A child with what it asks for on one axis, before its scale; none of the sizes is negative.
struct LinearLayoutGroup::Member {
  Ref<SceneObject> object;
  LayoutSizes sizes;
  float scale = 1;
};

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
  fields.Base<LayoutGroup>();
  fields.Optional("spacing", &LinearLayoutGroup::_spacing);
  fields.Optional("controlWidth", &LinearLayoutGroup::_controlWidth);
  fields.Optional("controlHeight", &LinearLayoutGroup::_controlHeight);
  fields.Optional("expandWidth", &LinearLayoutGroup::_expandWidth);
  fields.Optional("expandHeight", &LinearLayoutGroup::_expandHeight);
  fields.Optional("useChildScale", &LinearLayoutGroup::_useChildScale);
  fields.Optional("reverse", &LinearLayoutGroup::_reverse);
}

LayoutSizes LinearLayoutGroup::MeasureLayout(Axis axis) const {
  const LayoutSizes total = Total(MeasureMembers(axis), axis);
  return {total.min + TotalPadding(axis), total.preferred + TotalPadding(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
  if (axis == _direction) {
    ArrangeAlong(MeasureMembers(axis), axis);
  } else {
    ArrangeAcross(MeasureMembers(axis), axis);
  }
}

std::vector<LinearLayoutGroup::Member> LinearLayoutGroup::MeasureMembers(Axis axis) const {
  std::vector<Member> members;
  for (const Ref<SceneObject>& child : Members()) {
    LayoutSizes sizes = ControlsSize(axis) ? Layout::Measure(*child, axis) : LayoutSizes{};
    const bool asksNothing = sizes.min < 0 && sizes.preferred < 0 && sizes.flexible < 0;
    // A child that asks for nothing keeps its size, unless the group expands: then it starts from
    // 0 and lives on its share of the spare room.
    if (!ControlsSize(axis) || (asksNothing && !Expands(axis))) {
      // A child's fitter is applied only after this group has been arranged, so Size() may still
      // be out of date here.
      sizes.min = ContentFitter::FittedSize(*child, axis).value_or(Along(child->Size(), axis));
    }
    // The order matters: preferred is raised to the settled minimum, so the range between them in
    // ArrangeAlong is never negative. For a child that keeps its size both are equal, and it
    // cannot shrink.
    sizes.min = std::max(sizes.min, 0.f);
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    sizes.flexible = std::max(sizes.flexible, Expands(axis) ? 1.f : 0.f);
    members.push_back({child, sizes, _useChildScale ? std::abs(Along(child->LocalScale(), axis)) : 1});
  }
  if (_reverse) std::ranges::reverse(members);
  return members;
}

LayoutSizes LinearLayoutGroup::Total(const std::vector<Member>& members, Axis axis) const {
  const bool along = axis == _direction;
  // The size is unsigned, so without the check for empty, size() - 1 would wrap round to a huge
  // number.
  const float gaps = along && !members.empty() ? _spacing * static_cast<float>(members.size() - 1) : 0;
  // Along the direction sizes add up; across it the largest child decides.
  const auto add = [along](float& total, float size) { total = along ? total + size : std::max(total, size); };
  LayoutSizes total{gaps, gaps, 0};
  for (const Member& member : members) {
    add(total.min, member.sizes.min * member.scale);
    add(total.preferred, member.sizes.preferred * member.scale);
    add(total.flexible, member.sizes.flexible * member.scale);
  }
  return total;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Member>& members, Axis axis) {
  const LayoutSizes total = Total(members, axis);
  const float room = InnerSize(axis);
  const float give = total.preferred - total.min;
  // How far each child moves from its preferred size to its minimum. Totals of 200 minimum and 300
  // preferred in a room of 250 give 50 / 100 = 0.5, so each gives up half its range. At 1 the
  // minimums hold and the children overflow.
  const float shortage = give > 0 ? std::clamp((total.preferred - room) / give, 0.f, 1.f) : 0;
  // Spare room per unit of weight: 300 preferred in 420 with weights 1 and 2 at scale 1 gives 120
  // / 3 = 40, so the children grow by 40 and 80.
  const float bonus = total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;

  float start = AlignedStart(axis, total.preferred - give * shortage + total.flexible * bonus);
  for (const auto& [child, sizes, scale] : members) {
    const float cell = sizes.preferred - (sizes.preferred - sizes.min) * shortage + sizes.flexible * bonus;
    const float size = ControlsSize(axis) ? cell : sizes.preferred;
    // An uncontrolled child is aligned within its larger cell: size 60 in a cell of 100 at scale 1
    // and share 0.5 moves in by 20.
    Place(*child, axis, start + (cell - size) * scale * Along(AlignmentShares(Align()), axis), size, scale);
    start += cell * scale + _spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Member>& members, Axis axis) {
  const float room = InnerSize(axis);
  for (const auto& [child, sizes, scale] : members) {
    // A child that stretches across the group goes on doing so.
    if (!ControlsSize(axis) && Along(child->AnchorMin(), axis) != Along(child->AnchorMax(), axis)) continue;
    const float wanted = sizes.flexible > 0 ? room : std::min(room, sizes.preferred);
    // The minimum wins even over the room, so such a child sticks out of the group.
    const float size = ControlsSize(axis) ? std::max(wanted, sizes.min) : sizes.preferred;
    Place(*child, axis, AlignedStart(axis, size * scale), size, scale);
  }
}

}  // namespace engine
