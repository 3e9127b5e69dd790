/*
 * Creates items, places them in cells and takes them off again. Creation goes through MakeItem,
 * which builds the object, then usually SettleNewItem, which records it in a cell, animates it and
 * raises the creation events. SetItemInCell and ClearCellsOf keep two sides in step: the item
 * knows its cell and footprint, and those cells know the item. Removal clears the cells' side at
 * once, while the object itself may take longer to go.
 */
#include "engine/animation/tween.h"
#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/merge/game_helper.h"
#include "game/merge/merge_controller.h"
#include "game/shell/log.h"

namespace game::board {

// The record arrives by value, so the caller's own stays without the new coordinates.
shell::Record GameField::InCell(shell::Record itemData, Ref<Cell> cell) {
  itemData["coordinates"] = cell->GetCoordinates().Serialize();
  return itemData;
}

Ref<Item> GameField::MakeItem(const shell::Record& itemData, NodeRef parent, bool smoothly, float time, float delay) {
  const Ref<Item> original = merge::GameHelper::LoadItem(itemData);
  if (!original) return nullptr;
  const Item::ParsedData data = Item::ParseItemData(itemData);
  // Both checks come before Instantiate, so a failed request leaves no half-built object in the
  // scene.
  if (!merge::MergeController::Instance().FindItemSettings(data.groupName, data.settingName)) return nullptr;

  const Ref<Item> item = Instantiate(original, parent);
  item->SetGameField(this);
  item->Init(itemData);
  DrawOnBoard(item);
  if (smoothly) {
    item->Hide(false);
    item->Show(true, time, delay);
  }
  return item;
}

void GameField::SettleNewItem(Ref<Item> item, Ref<Cell> cell, bool needCreateAdditionalItems,
                              Callback<Ref<Item>> onComplete) {
  SetItemInCell(item, cell);
  DrawOverBoard(item);
  item->MoveToCenterCell({this, [this, item] { DrawOnBoard(item); }});
  // Not left to the move, which a quick drag or a swap replaces: the extras are a reward.
  const auto settle = [=, this] {
    if (needCreateAdditionalItems) TryCreateAdditionalItemsAfterCreating(item);
    onComplete(item);
  };
  Tween::DelayedCall(item, Item::GetTimeMoveByDistance(item->Node().LocalPosition(), kZero), {this, settle});
  if (CheckIsNewItem(item)) item->SetIsNewItem(true);
  InvokeOnCreateItem(item->ItemSettings());
  InvokeOnCreateItemObject(item);
  ResetHintModule();
  Save();
}

Ref<Item> GameField::CreateItem(const shell::Record& itemData, NodeRef parent, bool smoothly, float time, float delay) {
  // The item is in no cell yet, so queries that walk the cells do not find it until SetItemInCell
  // is called.
  const Ref<Item> item = MakeItem(itemData, parent, smoothly, time, delay);
  if (item) Save();
  return item;
}

Ref<Item> GameField::CreateItemInCell(const shell::Record& itemData, bool smoothly, float time, float delay,
                                      Callback<Ref<Item>> onComplete, bool needCreateAdditionalItems) {
  Coordinates coordinates;
  if (!merge::GameHelper::TryParseCoordinates(itemData, coordinates)) return nullptr;
  const Ref<Cell> cell = GetCell(coordinates);
  const Ref<Item> item = cell ? MakeItem(itemData, cell->GetDummy(), smoothly, time, delay) : nullptr;
  // Nothing here asks whether the cell is free or reserved: SetItemInCell makes it forget what it
  // held. TransitionItem and CompleteMerge rely on this to fill cells they have reserved.
  if (item) SettleNewItem(item, cell, needCreateAdditionalItems, onComplete);
  return item;
}

Ref<Item> GameField::CreateItemInRandomCell(const shell::Record& itemData, bool smoothly, float time, float delay) {
  const Ref<Cell> cell = GetEmptyRandomCell();
  return cell ? CreateItemInCell(InCell(itemData, cell), smoothly, time, delay) : nullptr;
}

Ref<Item> GameField::CreateItem(Ref<ItemSettings> settings, bool smoothly, float time, float delay) {
  const Ref<Cell> cell = GetEmptyRandomCell();
  // The cell is passed on directly, so unlike CreateItemInCell this needs no coordinates in the
  // record.
  const Ref<Item> item =
      cell ? MakeItem(settings->GetSerializeData(), cell->GetDummy(), smoothly, time, delay) : nullptr;
  if (!item) return nullptr;
  item->SetMode(TypeMode::Default);
  SettleNewItem(item, cell, true, {});
  return item;
}

// A forgotten item still remembers its cells, where something else may lie by now.
void GameField::ClearCellsOf(Ref<Item> item) {
  // Loops over a copy, so the walk holds even if the item's own list changes meanwhile.
  for (const Ref<Cell>& cell : Cells(item->GetOverlappedCells())) {
    if (cell && cell->GetOverlappingItem() == item) cell->ForgetOverlappingItem();
  }
  if (const Ref<Cell> cell = item->GetCell(); cell && cell->GetItem() == item) cell->ForgetItem();
}

void GameField::SetItemInCell(Ref<Item> item, Ref<Cell> cell) {
  cell->ForgetItem();
  cell->ForgetOverlappingItem();
  // Must run before SetCell and SetOverlappedCells, because it finds the old cells through the
  // item.
  ClearCellsOf(item);
  const Cells footprint = GetOverlappedCells(cell, item);
  item->SetCell(cell);
  item->SetOverlappedCells(footprint);
  cell->SetItem(item);
  for (const Ref<Cell>& covered : footprint) covered->SetOverlappingItem(item);
  Save();
}

void GameField::MoveItemToCell(Ref<Item> item, Ref<Cell> cell) {
  // The board is updated before the animation starts, so it is right even if the move is cut
  // short.
  SetItemInCell(item, cell);
  DrawOverBoard(item);
  // This move may replace a flight, whose arrival was to switch the touches back on.
  item->EnableBlockRayCast(true);
  item->MoveToCenterCell({this, [this, item] { DrawOnBoard(item); }});
}

Cells GameField::GetOverlappedCells(Ref<Cell> cell, Ref<Item> item) const {
  const Coordinates anchor = cell->GetCoordinates();
  Cells footprint;
  // The anchor is the top left corner: a 2 by 2 item at (3, 5) covers (3, 5), (3, 4), (4, 5) and
  // (4, 4). Places where GetCell finds nothing are left out.
  for (int right = 0; right < item->ItemSize.x; ++right) {
    for (int down = 0; down < item->ItemSize.y; ++down) {
      if (const Ref<Cell> covered = GetCell({anchor.x + right, anchor.y - down})) footprint.push_back(covered);
    }
  }
  return footprint;
}

void GameField::ForgetItem(Ref<Item> item) {
  ClearCellsOf(item);
  // The item remembers its cell after the cells have forgotten it, so this tells a placed item
  // from one that was never in a cell.
  if (item->GetCell()) InvokeOnForgetItem(item->ItemSettings());
  Save();
}

void GameField::RemoveItem(Ref<Item> item, bool smoothly, Action onComplete) {
  const Ref<ItemSettings> settings = item->ItemSettings();
  ForgetItem(item);
  item->Remove(smoothly, onComplete);
  InvokeOnRemoveItem(settings);
  Save();
}

void GameField::ReservedCellUnderItem(Ref<Item> item) {
  for (const Ref<Cell>& cell : item->GetOverlappedCells()) {
    if (cell) cell->SetReserved(true);
  }
  if (item->GetCell()) item->GetCell()->SetReserved(true);
}

void GameField::TransitionItem(Ref<Item> target, Ref<ItemSettings> settings) {
  const Ref<Cell> cell = target->GetCell();
  // Holds the cell while listeners to the transition and the removal run, so that a search for an
  // empty cell does not pick it.
  cell->SetReserved(true);
  OnTransitionItem.Raise(target);
  RemoveItem(target, true);
  CreateItemInCell(InCell(settings->GetSerializeData(), cell), true, Item::kShowTime, Item::kShowTime, {}, true);
  cell->SetReserved(false);
}

void GameField::SellItem(Ref<Item> item) {
  OnSellItem.Raise(item->ItemSettings()->GetSellCost());
  RemoveItem(item, true);
}

void GameField::TryRemoveAdditionalItemsForBattlePass() {
  // GetItems hands over a finished list, so emptying cells in the loop does not disturb it.
  for (const Ref<Item>& item : GetItems(std::vector{TypeItem::BattlepassFieldItem})) RemoveItem(item, true);
}

}  // namespace game::board
