/*
 * Lets tests act on a board by cell coordinates and judge its state. Cells are looked up in the
 * field on each call, so answers follow the board as it changes. `Open` brings up the main board
 * and settles it; later changes need `Settle` before `Faults` means anything, because items in
 * motion would be reported as misplaced.
 */
#include "game/support/board.h"

#include <algorithm>

#include "game/board/cell.h"
#include "game/board/surroundings.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/shell/main_scene.h"
#include "game/shell/screens/screens_controller.h"

namespace support {

using namespace game;
using namespace game::board;

namespace {
constexpr int kBoardScreenId = 1;
// Items that have stopped moving may still be appearing or vanishing.
constexpr double kAfterglowSeconds = 0.5;
}  // namespace

// Changes the screen first, then picks up the main board and settles it, so that the caller's
// first tap meets items at rest.
Board Board::Open(Harness& game) {
  App().MainScene()->ScreensController->ChangeScreenById(kBoardScreenId, true, false, {});
  const Board board(game, Surroundings::MainBoard());
  board.Settle();
  return board;
}

// The coordinates must lie on the board, as the cell is used without a check. The position is the
// current one, so do not keep it across a change of screen.
Vec2 Board::PositionOf(Coordinates cell) const {
  return _field->GetCell(cell)->Node().WorldPosition();
}

Ref<Item> Board::ItemAt(Coordinates cell) const {
  return _field->GetCell(cell)->GetItem();
}

std::string Board::NameAt(Coordinates cell) const {
  return ItemAt(cell) ? ItemAt(cell)->ItemSettings()->GetSettingName() : "";
}

int Board::Count(const std::string& name) const {
  return _field->GetCountItems(ItemNamed(name));
}

Ref<Item> Board::Put(const PlacedItem& placed) const {
  return _field->CreateItemInCell(RecordOf(placed), false);
}

void Board::Fill(const std::string& name) const {
  for (const Ref<Cell>& cell : _field->GetEmptyCells()) Put({name, cell->GetCoordinates().x, cell->GetCoordinates().y});
}

// On a board where nothing moves, the first wait ends at once and only the half second passes.
void Board::Settle() const {
  _game.WaitUntil([&] { return _field->GetItemsWhere([](Item& item) { return item.IsMove(); }).empty(); });
  _game.Wait(kAfterglowSeconds);
}

// Goes through all cells and collects a line for each broken rule, so one cell can appear several
// times.
std::string Board::Faults() const {
  std::string faults;
  for (const Ref<Cell>& cell : _field->GetCells()) {
    const auto check = [&](bool isSound, const char* fault) {
      if (!isSound) faults += cell->GetCoordinates().Serialize() + ": " + fault + "\n";
    };
    check(!cell->GetReserved(), "reserved");
    if (const Ref<Item> covering = cell->GetOverlappingItem()) {
      // The link must hold both ways: the covering item still sits in its own cell, and it lists
      // this cell among those it covers.
      check(covering->GetCell()->GetItem() == covering &&
                shell::ListExtensions::Contains(covering->GetOverlappedCells(), cell),
            "covered by an item that is not there");
    }
    const Ref<Item> item = cell->GetItem();
    const auto views = cell->GetDummy()->GetAllInChildren<Item>();
    // Checked for empty cells too, to catch an item that is still drawn after its cell has let go
    // of it.
    check(views.size() == (item ? 1u : 0u), "shows another number of items than it holds");
    if (!item) continue;
    check(item->GetCell() == cell, "its item names another cell");
    // The reverse of the check on covering items: starting from the item, the cells of its
    // footprint must name it. An empty footprint passes.
    check(std::ranges::all_of(_field->GetOverlappedCells(cell, item),
                              [&](Ref<Cell> each) { return each->GetOverlappingItem() == item; }),
          "its item does not cover its footprint");
    // Less than one unit of distance is allowed for rounding.
    check(Distance(item->GetGlobalPosition(), cell->Node().WorldPosition()) < 1, "its item is drawn elsewhere");
    // An item caught while appearing or vanishing would fail here, which is why `Settle` waits a
    // little longer than the movement.
    check(Approximately(item->Node().LocalScale(), kOne), "its item is scaled");
    check(item->GetSortingLayer() == _field->GameFieldLayerName(), "its item floats over the board");
    check(item->GetEnableBlockRayCast() && !item->GetLockEnable() && !item->GetDrag(), "its item cannot be touched");
  }
  return faults;
}

}  // namespace support
