#pragma once

#include "engine/scene/node_ref.h"
#include "game/board/coordinates.h"
#include "game/merge/merge_settings.h"

namespace game::board {
class Cell;
class Item;
}  // namespace game::board

// Small things that boards, items and reward views share. The search for an item, the chains of orders and the advice
// on what to do next are in the headers beside this one.
namespace game::merge::GameHelper {

// What it takes to find an item's template.
struct ItemTemplateName {
  board::TypeItem typeItem = board::TypeItem::None;
  std::string groupName;
  std::string itemName;
};

using ItemList = std::vector<Ref<board::Item>>;
using CellList = std::vector<Ref<board::Cell>>;

// ---- Item templates. These give the template, not an instance; a missing one is reported and gives none.

Ref<board::Item> LoadItem(board::TypeItem typeItem, std::string_view groupName, std::string_view itemName);
Ref<board::Item> LoadItem(Ref<ItemSettings> itemSettings);
Ref<board::Item> LoadItem(const shell::Record& itemData);
void LoadItemAsync(board::TypeItem typeItem, std::string_view groupName, std::string_view itemName,
                   Callback<Ref<board::Item>> onComplete);
// Never answers for a record that names no item.
void LoadItemAsync(const shell::Record& itemData, Callback<Ref<board::Item>> onComplete);

// ---- Item records. A missing key is reported.

bool TryParseTypeAndGroupAndItem(const shell::Record& itemData, ItemTemplateName& result);
bool TryParseCoordinates(const shell::Record& itemData, board::Coordinates& result);

// ---- Lists. All keep the given order as far as they can.

ItemList FilterItemsByType(ItemList items, const std::vector<board::TypeItem>& types);
CellList FilterEmptyCells(CellList cells);
CellList FilterNotReservedCells(CellList cells);

OrderedMap<std::string, ItemList> GroupByMergeGroup(const ItemList& items);
OrderedMap<std::string, ItemSettingsList> GroupByMergeGroup(const ItemSettingsList& itemSettings);
OrderedMap<std::string, ItemList> GroupByItemName(const ItemList& items);
OrderedMap<std::string, ItemSettingsList> GroupByItemName(const ItemSettingsList& itemSettings);

// Lowest first, and nearest to the world position first.
ItemList SortingItemsByMergeLevel(ItemList items);
ItemList SortingItemsByDistance(ItemList items, Vec2 position);

// ---- Odds and ends

// Any tool up to that level.
Ref<ItemSettings> GetRandomBooster(int maxMergeLeve);

// These move a speech bubble inside its container's margins. The second centres one that is too wide.
void MakeSafePositionForBubble(NodeRef container, NodeRef obj);
void MakeSafeHorizontalPositionForBubble(NodeRef container, NodeRef obj);

}  // namespace game::merge::GameHelper
