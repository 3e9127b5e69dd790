#include "game/board/modules/select_modul.h"

#include "engine/input/input.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/surroundings.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::board {

void SelectModul::UpdateCellSelection() {
  if (!Input::WasPointerPressed() || IsBehindDialog()) return;
  const Ref<SceneObject> pressed = _gameField->GetItemObjectByPosition(Input::PointerWorldPosition());
  if (!pressed) return;
  if (const Ref<Cell> cell = pressed->Get<Cell>()) {
    // The same cell may have been empty when it was last pressed.
    if (cell != _selectedCell || !cell->GetSelect()) SelectCell(cell);
  } else if (const Ref<IDraggedItem> bubble = pressed->Get<IDraggedItem>()) {
    SelectBubbleItem(bubble);
  }
}

// The tutorial's overlay alone lets the main board be pressed. Any other dialog takes the press for itself, also one
// that the overlay's hand points into, such as the daily tasks: the task tapped there is not a cell of the board.
bool SelectModul::IsBehindDialog() const {
  return _gameField->IsMainField() && Dialogs().IsAnyDialogOpen();
}

void SelectModul::SelectCell(Ref<Cell> cell) {
  ForgetCell();
  _selectedCell = cell;
  if (!CheckNeedSelectCell()) return;
  cell->OnChangeContent.Add({this, &SelectModul::OnChangeContentCell});
  _gameField->SelectCell(cell);
}

bool SelectModul::CheckNeedSelectCell() const {
  if (!_selectedCell) return false;
  const Ref<Item> item = _selectedCell->GetItem();
  const Ref<Item> covering = _selectedCell->GetOverlappingItem();
  return item && item->IsAvailableSelect() && (!covering || covering->IsAvailableSelect());
}

void SelectModul::OnChangeContentCell() {
  if (!CheckNeedSelectCell()) ForgetCell();
  _gameField->SelectCell(_selectedCell);
}

void SelectModul::SelectBubbleItem(Ref<IDraggedItem> bubble) {
  ForgetCell();
  Surroundings::ShowBubbleInInfoPanel(bubble);
}

void SelectModul::ForgetCell() {
  if (_selectedCell) _selectedCell->OnChangeContent.Remove(this);
  _selectedCell = nullptr;
}

}  // namespace game::board
