#pragma once

#include "game/prelude.h"

namespace game::board {

class Cell;
class GameField;
class IDraggedItem;

// Decides which cell or bubble a press selects, and follows the selected cell, so that the selection goes when its item
// does. A press on a cell with nothing to select leaves the board's selection as it is.
class SelectModul : public Object {
 public:
  explicit SelectModul(Ref<GameField> gameField) : _gameField(gameField) {}

  void OnUpdate() { UpdateCellSelection(); }
  void SelectCell(Ref<Cell> cell);

 private:
  void UpdateCellSelection();
  bool IsBehindDialog() const;
  bool CheckNeedSelectCell() const;
  void OnChangeContentCell();
  void SelectBubbleItem(Ref<IDraggedItem> bubble);
  void ForgetCell();

  Ref<GameField> _gameField;
  Ref<Cell> _selectedCell;
};

}  // namespace game::board
