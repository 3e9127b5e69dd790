/*
 * Builds the slots of the storage and puts an item into each slot that a record fills. Init must
 * run before BuildItems, since records go into cells that already exist. Every cell, the one for
 * sale included, is kept in _cells in order of creation, and the searches for items walk that
 * list.
 */
#include "game/hud/storage/storage_field.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/storage_controller.h"
#include "game/hud/storage/buy_cell_button.h"
#include "game/hud/storage/storage_cell.h"
#include "game/hud/storage/storage_item.h"
#include "game/shell/log.h"
#include "game/ui/animation/transition.h"

namespace game::hud::storage {
namespace {

constexpr float kShowTime = 0.2f;

}  // namespace

REGISTER_CLASS_AS(Field, "Storage.Field");

void Field::Describe(Fields<Field>& fields) {
  fields.Required("_rectTransform", &Field::_rectTransform);
  fields.Required("_cellPrefab", &Field::_cellPrefab);
  fields.Required("_itemPrefab", &Field::_itemPrefab);
  fields.Required("_buyCellButtonPrefab", &Field::_buyCellButtonPrefab);
}

void Field::Init(int size) {
  for (int i = 0; i < size; ++i) CreateCell();
  TryCreateSellingCell(false);
  // Each expansion offers a further cell, until the storage is at its largest and
  // TryCreateSellingCell returns early.
  board::BoardScreen().StorageController()->OnExpandStorage.Add({this, [this] { TryCreateSellingCell(true); }});
}

Ref<Cell> Field::CreateCell() {
  return _cells.emplace_back(Instantiate(_cellPrefab, Node()));
}

void Field::TryCreateSellingCell(bool smoothly) {
  if (board::BoardScreen().StorageController()->IsStorageMaxSize()) return;
  const Ref<Cell> cell = CreateCell();
  cell->SetAvailableState(false);
  const Ref<BuyCellButton> button = Instantiate(_buyCellButtonPrefab, cell->Dummy());
  button->Init(cell);
  // During Init the cell comes into view with the whole field, so it needs no animation of its
  // own.
  if (!smoothly) return;
  // Both are hidden at once, so that the cell grows from nothing and its button follows when the
  // cell is done.
  cell->Hide(false);
  button->Hide(false);
  cell->Show(true, {button, [button] { button->Show(true); }});
}

void Field::BuildItems(const std::vector<std::shared_ptr<const shell::Record>>& itemsData) {
  for (const auto& itemData : itemsData) {
    // The first free cell is taken, so the records fill the slots in their own order; a cell stops
    // being free once it holds an item.
    const auto cell = std::ranges::find_if(_cells, &Cell::IsFree);
    if (cell == _cells.end()) return shell::Log::Assert("The storage holds more items than it has slots");
    const Ref<Item> item = Instantiate(_itemPrefab, (*cell)->Dummy());
    item->Init(itemData, *cell);
    (*cell)->AddItem(item);
  }
}

void Field::Show(bool smoothly, Action onComplete) {
  ui::Transition{smoothly, kShowTime, 0, Ease::OutQuart}.Scale(_scaleLtd, this, kOne, onComplete);
}

void Field::Hide(bool smoothly, Action onComplete) {
  ui::Transition{smoothly, kShowTime, 0, Ease::InQuart}.Scale(_scaleLtd, this, kZero, onComplete);
}

bool Field::CheckClickPastField(Vec2 worldPoint) const {
  return !_rectTransform->WorldRect().Contains(worldPoint);
}

Ref<Item> Field::GetFirstItem() const {
  const auto cell = std::ranges::find_if_not(_cells, &Cell::IsFree);
  return cell == _cells.end() ? nullptr : (*cell)->GetItem();
}

// Settings are compared by reference. An item without a picture has null settings, so a search for
// real settings passes it by.
Ref<Item> Field::GetItem(Ref<board::ItemSettings> settings) const {
  for (const Ref<Cell>& cell : _cells) {
    if (!cell->IsFree() && cell->GetItem()->ItemSettings() == settings) return cell->GetItem();
  }
  return nullptr;
}

}  // namespace game::hud::storage
