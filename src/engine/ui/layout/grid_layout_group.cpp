/*
 * Sets children of one cell size in rows. CellsInRow settles the column count first, and measuring
 * and arranging both derive the rows from it. A free column count depends on the group's current
 * width on either axis, so the width has to be settled before the height is measured.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A grid that was sized for a number of columns must hold them in spite of rounding.
constexpr float kTolerance = 0.01f;

int CountRows(int cells, int columns) {
  // Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  return (cells + columns - 1) / columns;
}

}  // namespace

REGISTER_CLASS(GridLayoutGroup);

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
  fields.Base<LayoutGroup>();
  fields.Optional("cellSize", &GridLayoutGroup::_cellSize);
  fields.Optional("spacing", &GridLayoutGroup::_spacing);
  fields.Optional("columns", &GridLayoutGroup::_columns);
  fields.Optional("alignLastRow", &GridLayoutGroup::_alignLastRow);
}

LayoutSizes GridLayoutGroup::MeasureLayout(Axis axis) const {
  const int count = static_cast<int>(Members().size());
  const int columns = CellsInRow(count);
  const float size =
      TotalPadding(axis) + Span(axis, axis == Axis::Horizontal ? std::min(columns, count) : CountRows(count, columns));
  // Free columns can wrap, so the minimum width is one cell, or the bare padding without members.
  // A fixed count cannot give way.
  const bool canNarrow = axis == Axis::Horizontal && _columns <= 0;
  return {.min = canNarrow ? TotalPadding(axis) + Span(axis, std::min(count, 1)) : size, .preferred = size};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const std::vector<Ref<SceneObject>> members = Members();
  const int count = static_cast<int>(members.size());
  const int columns = CellsInRow(count);
  const float cell = Along(_cellSize, axis);
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // With 7 members in 3 columns, the last row starts at index 6 and holds min(3, 7 - 6) = 1
    // cell.
    const int rowLength = _alignLastRow ? std::min(columns, count - row * columns) : columns;
    const bool horizontal = axis == Axis::Horizontal;
    const float first = AlignedStart(axis, Span(axis, horizontal ? rowLength : CountRows(count, columns)));
    const float steps = static_cast<float>(horizontal ? i % columns : row);
    Place(*members[i], axis, first + steps * (cell + Along(_spacing, axis)), cell);
  }
}

int GridLayoutGroup::CellsInRow(int count) const {
  // At least 1 even without members, because callers divide by the result.
  if (_columns > 0) return std::clamp(count, 1, _columns);
  int columns = 1;
  while (columns < count && Span(Axis::Horizontal, columns + 1) <= InnerSize(Axis::Horizontal) + kTolerance) ++columns;
  return columns;
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
  // Otherwise an empty grid would count -1 gaps and come out one spacing below zero.
  if (cells == 0) return 0;
  return static_cast<float>(cells) * Along(_cellSize, axis) + static_cast<float>(cells - 1) * Along(_spacing, axis);
}

}  // namespace engine
