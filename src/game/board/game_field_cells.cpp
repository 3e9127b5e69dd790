/*
 * Answers questions about the cells of a board: which lie nearest a point, are empty, adjoin one
 * another or hold a locker, and how full the board is. The lookups read _cells or _fieldMatrix and
 * change neither. Searches for an empty cell chain together: GetEmptyCells filters out reserved
 * cells, SortCellByDistance orders the rest, and FirstOf takes the front, or null when nothing is
 * left.
 */
#include <algorithm>

#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::board {

namespace {

// An item larger than one cell is the main item of its anchor alone; the other cells it covers
// know it as their overlapping item, so both must be asked.
Ref<Item> Occupant(Ref<Cell> cell) {
  return cell->GetItem() ? cell->GetItem() : cell->GetOverlappingItem();
}

Ref<Cell> FirstOf(const Cells& cells) {
  return cells.empty() ? nullptr : cells.front();
}

}  // namespace

Ref<Cell> GameField::GetCell(Coordinates coordinates) const {
  if (IsHaveCell(coordinates)) return _fieldMatrix.at(coordinates);
  shell::Log::Assert("not found cell {}", coordinates.Serialize());
  return nullptr;
}

// Sets no limit on the distance, so a point far outside the board still yields a cell. The board
// must have cells, because std::ranges::min has no answer for an empty range.
Ref<Cell> GameField::GetNearestCell(Vec2 worldPosition) const {
  return std::ranges::min(_cells, {},
                          [&](Ref<Cell> cell) { return Distance(cell->Node().WorldPosition(), worldPosition); });
}

Cells GameField::GetEmptyCells(const std::vector<TypeItem>& skipTypes) const {
  Cells empty;
  for (const Ref<Cell>& cell : _cells) {
    const bool isSkipped =
        cell->GetItem() && shell::ListExtensions::Contains(skipTypes, cell->GetItem()->GetTypeItem());
    // A reservation outranks skipTypes: a reserved cell is left out even when its item is of a
    // listed type.
    if (!cell->GetReserved() && (cell->IsEmpty() || isSkipped)) empty.push_back(cell);
  }
  return empty;
}

bool GameField::IsHaveEmptyCells() const {
  return std::ranges::any_of(_cells, [](const Ref<Cell>& cell) { return !cell->GetReserved() && cell->IsEmpty(); });
}

Ref<Cell> GameField::GetEmptyRandomCell() const {
  const Cells empty = GetEmptyCells();
  return empty.empty() ? nullptr : shell::ListExtensions::RandomItem(empty);
}

Ref<Cell> GameField::GetNearestEmptyCell(Coordinates coordinates) const {
  return FirstOf(SortCellByDistance(coordinates, GetEmptyCells()));
}

Ref<Cell> GameField::GetNearestEmptyCell(Vec2 worldPosition) const {
  return FirstOf(SortCellByDistance(worldPosition, GetEmptyCells()));
}

Cells GameField::SortCellByDistance(Coordinates coordinates, Cells cells) {
  // The sort is stable, so cells at equal distance keep their board order.
  std::ranges::stable_sort(cells, {}, [&](Ref<Cell> cell) {
    return CalculateDistanceBetweenCoordinates(coordinates, cell->GetCoordinates());
  });
  return cells;
}

Cells GameField::SortCellByDistance(Vec2 worldPosition, Cells cells) {
  std::ranges::stable_sort(cells, {},
                           [&](Ref<Cell> cell) { return Distance(worldPosition, cell->Node().WorldPosition()); });
  return cells;
}

float GameField::CalculateDistanceBetweenCoordinates(Coordinates a, Coordinates b) {
  return Vec2{static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)}.Length();
}

// Clamping both ranges keeps the results on the board: (0, 0) on a 5 by 5 field gives (0, 1), (1,
// 0) and (1, 1), while an inner cell gives eight.
std::vector<Coordinates> GameField::GetNeighboringCoordinates(Coordinates coordinates) const {
  std::vector<Coordinates> around;
  for (int x = std::max(0, coordinates.x - 1); x <= std::min(_widthField - 1, coordinates.x + 1); ++x) {
    for (int y = std::max(0, coordinates.y - 1); y <= std::min(_heightField - 1, coordinates.y + 1); ++y) {
      if (x != coordinates.x || y != coordinates.y) around.push_back({x, y});
    }
  }
  return around;
}

Cells GameField::GetNeighboringCells(Ref<Cell> cell) const {
  Cells around;
  for (const Coordinates coordinates : GetNeighboringCoordinates(cell->GetCoordinates())) {
    if (const Ref<Cell> neighbour = GetCell(coordinates)) around.push_back(neighbour);
  }
  return around;
}

Cells GameField::GetUnlockedCells() const {
  Cells unlocked = _cells;
  std::erase_if(unlocked,
                [](Ref<Cell> cell) { return Occupant(cell) && Occupant(cell)->GetTypeItem() == TypeItem::Locker; });
  return unlocked;
}

Ref<SceneObject> GameField::GetItemObjectByPosition(Vec2 worldPosition) const {
  for (const Ref<Cell>& cell : _cells) {
    SceneObject& object = cell->Node();
    const Vec2 half = cell->GetSize() * object.WorldScale() / 2;
    if (Rect{-half, half}.Contains(worldPosition - object.WorldPosition())) return object;
  }
  return nullptr;
}

// A fraction from 0 to 1. Boxes and items that are not free stay in the divisor but are not
// counted: 10 counted of 40 unlocked cells gives 10 / 0.4 / 100 = 0.25. Locker cells drop out of
// both sides, and a board with nothing unlocked is full.
float GameField::GetBoardFullness() const {
  const Cells unlocked = GetUnlockedCells();
  if (unlocked.empty()) return 1;
  const auto count = std::ranges::count_if(unlocked, [](Ref<Cell> cell) {
    const Ref<Item> item = Occupant(cell);
    return item && item->GetTypeItem() != TypeItem::Box && item->IsFree();
  });
  return static_cast<float>(count) / (static_cast<float>(unlocked.size()) / 100) / 100;
}

}  // namespace game::board
