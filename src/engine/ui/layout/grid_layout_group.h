#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Gives its children one size and sets them in rows, left to right and top to bottom.
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayoutGroup>& fields);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Change(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
  // The number of cells in a row; 0 means as many as fit.
  int Columns() const { return _columns; }
  void SetColumns(int columns) { Change(_columns, columns); }

  LayoutSizes MeasureLayout(Axis axis) const override;
  void Arrange(Axis axis) override;
  bool ControlsSize(Axis) const override { return true; }

 private:
  int CellsInRow(int count) const;
  float Span(Axis axis, int cells) const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing;
  int _columns = 0;
  // Aligns a last row that is not full on its own, instead of starting it under the first column.
  bool _alignLastRow = false;
};

}  // namespace engine
