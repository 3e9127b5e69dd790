#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Lines children up in a row or a column.
//
// Children keep their own size, except on an axis that the group controls. There each gets the size it asks for (see
// LayoutSource), less if room is short and more if it is flexible; one that asks for nothing still keeps its size.
// Expanding makes every child flexible; where sizes are not controlled, that spreads the children out.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<LinearLayoutGroup>& fields);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }

  LayoutSizes MeasureLayout(Axis axis) const override;
  void Arrange(Axis axis) override;
  bool ControlsSize(Axis axis) const override { return axis == Axis::Horizontal ? _controlWidth : _controlHeight; }

 protected:
  explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

 private:
  struct Member;

  bool Expands(Axis axis) const { return axis == Axis::Horizontal ? _expandWidth : _expandHeight; }
  std::vector<Member> MeasureMembers(Axis axis) const;
  LayoutSizes Total(const std::vector<Member>& members, Axis axis) const;
  void ArrangeAlong(const std::vector<Member>& members, Axis axis);
  void ArrangeAcross(const std::vector<Member>& members, Axis axis);

  Axis _direction;
  float _spacing = 0;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
  bool _useChildScale = false;
  bool _reverse = false;
};

// A row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

// A column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
