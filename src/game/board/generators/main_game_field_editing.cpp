/*
 * Creates and removes board items by cell or in bulk, fills the board with what the tasks ask for
 * and sends a selected item to the box. Creation on the board goes through CreateItemEditor, which
 * does nothing when no cell is empty, so its callers need no check of their own. Removal goes
 * through RemoveItem, one item at a time.
 */
#include <algorithm>

#include "game/board/cell.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/settings/cover_settings.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"

namespace game::board {
namespace {

constexpr float kAppearTime = 0.3f;
constexpr int kFrontmostOrder = 9999;

bool IsProducer(Ref<ItemSettings> settings) {
  return settings->GetTypeItem() == TypeItem::Spawner || settings->GetTypeItem() == TypeItem::Factory;
}

bool IsItemProtectedFromRemoveAvailableItems(const Item& item) {
  // A box is judged by its contents alone: one producer among them protects it, while a box of
  // plain items can be removed.
  if (const Ref<BoxSettings> box = item.ItemSettings().As<BoxSettings>()) {
    return std::ranges::any_of(box->GetContents(), IsProducer);
  }
  return IsProducer(item.ItemSettings()) || item.GetTypeItem() == TypeItem::Locker;
}

}  // namespace

void MainGameField::CreateItemEditor(Ref<ItemSettings> settings) {
  if (IsHaveEmptyCells()) CreateItem(settings, true, kAppearTime);
}

void MainGameField::CreateItemInBoxEditor(Ref<ItemSettings> settings) {
  Strip().BoxController()->AddItemData(settings);
  Strip().BoxController()->UpdateBoxItem(true);
}

void MainGameField::RemoveItemEditor(int x, int y) {
  if (!IsHaveCell({x, y})) return;
  if (const Ref<Item> item = GetCell({x, y})->GetItem()) RemoveItem(item, true);
}

void MainGameField::RemoveAllItems() {
  for (const Ref<Item>& item : GetAllItems()) RemoveItem(item, true);
}

void MainGameField::OnRemoveAvailableItems() {
  for (const Ref<Item>& item : GetAllItems()) {
    if (!IsItemProtectedFromRemoveAvailableItems(*item)) RemoveItem(item, true);
  }
}

void MainGameField::MakeCompleteTasks() {
  // Empty cells are checked anew for each ordered item, so orders met once the board is full are
  // skipped.
  for (const auto& ordered : Strip().TasksController()->GetAllSubTaskItemSettings(true, true))
    CreateItemEditor(ordered);
}

void MainGameField::OnMoveItemFromFieldToBoxItems() {
  const Items selected = GetItemsWhere([](Item& item) { return item.GetSelect(); });
  if (selected.empty()) return;
  // Only the first selected item moves, and the board forgets it before the box takes it over.
  ForgetItem(selected.front());
  selected.front()->SetSortingLayerAndOrder(OverGameFieldLayerName(), kFrontmostOrder);
  PutInBox(selected.front());
}

}  // namespace game::board
