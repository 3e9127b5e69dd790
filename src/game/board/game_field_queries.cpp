/*
 * Searches the board for items and for moves the player could make. Most of it rests on walks over
 * _cells in board order that look at the main item of a cell; GetItemsWhere, FindItemWhere and
 * CountItemsWhere share that walk and take the test from the caller. An item covering several
 * cells is thus met once, at its anchor. Merge questions involve two roles: a mover the player can
 * take, and a target that may sit in a web but not in a box. SearchItem builds on these to turn
 * wanted settings into an action with real items.
 */
#include <algorithm>

#include "game/board/cell.h"
#include "game/board/game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/board/surroundings.h"
#include "game/merge/game_helper.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::board {

using shell::ListExtensions::Contains;

namespace {

bool IsFreeToMerge(Item& item) {
  return item.IsAvailableMerge() && item.IsFree();
}

// A web does not stop an item from being merged into.
bool IsMergeTarget(Item& item) {
  return item.IsAvailableMerge() && !item.GetInBox();
}

// Adds the items that pass the test to the pair, for as long as it has room.
void FillPair(Items& pair, const Items& items, FunctionView<bool(Item&)> test) {
  for (const Ref<Item>& item : items) {
    // Contains keeps an item from being paired with itself when a second pass offers the same list
    // again.
    if (pair.size() < 2 && test(*item) && !Contains(pair, item)) pair.push_back(item);
  }
}

// Of equal items, one that the player can move and one to drop it on; empty when there are not both.
Items FindPairToMerge(const Items& items) {
  Items pair;
  FillPair(pair, items, [](Item& item) { return IsFreeToMerge(item); });
  // The first pass may already have filled both places. Otherwise this adds a target behind the
  // mover: for a webbed A and a free B the pair is B, A.
  if (!pair.empty()) FillPair(pair, items, [](Item& item) { return IsMergeTarget(item); });
  return pair.size() == 2 ? pair : Items{};
}

Ref<Item> FindFirst(const Items& items, FunctionView<bool(Item&)> test) {
  const auto found = std::ranges::find_if(items, [&](Ref<Item> item) { return test(*item); });
  return found == items.end() ? nullptr : *found;
}

}  // namespace

Items GameField::GetItemsWhere(FunctionView<bool(Item&)> test) const {
  Items items;
  for (const Ref<Cell>& cell : _cells) {
    if (const Ref<Item> item = cell->GetItem(); item && test(*item)) items.push_back(item);
  }
  return items;
}

// Stops at the first match and builds no list, which suits yes-or-no questions.
Ref<Item> GameField::FindItemWhere(FunctionView<bool(Item&)> test) const {
  for (const Ref<Cell>& cell : _cells) {
    if (const Ref<Item> item = cell->GetItem(); item && test(*item)) return item;
  }
  return nullptr;
}

int GameField::CountItemsWhere(FunctionView<bool(Item&)> test) const {
  int count = 0;
  for (const Ref<Cell>& cell : _cells) {
    if (const Ref<Item> item = cell->GetItem(); item && test(*item)) ++count;
  }
  return count;
}

Items GameField::GetAllItems() const {
  return GetItemsWhere([](Item&) { return true; });
}

bool GameField::HasItem(Ref<Item> item) const {
  // A null item must be turned away first, or it would match a cell that holds nothing.
  return item && std::ranges::any_of(_cells, [&](const Ref<Cell>& cell) { return cell->GetItem() == item; });
}

Items GameField::GetItems(const std::vector<TypeItem>& types) const {
  return GetItemsWhere([&](Item& item) { return Contains(types, item.GetTypeItem()); });
}

Items GameField::GetItems(Ref<ItemSettings> settings) const {
  return GetItemsWhere([&](Item& item) { return item.ItemSettings() == settings; });
}

Items GameField::GetItems(bool skipLockInWeb, bool skipInBox) const {
  // Each flag excludes one kind of item; with both false nothing is filtered out.
  return GetItemsWhere(
      [&](Item& item) { return !(skipLockInWeb && item.GetLockWeb()) && !(skipInBox && item.GetInBox()); });
}

Items GameField::GetItems(std::string_view itemName) const {
  return GetItemsWhere([&](Item& item) { return item.GetName() == itemName; });
}

Items GameField::GetItemsByMergeGroups(const std::vector<std::string>& groupNames) const {
  return GetItemsWhere([&](Item& item) { return Contains(groupNames, item.ItemSettings()->GetGroupName()); });
}

Ref<Item> GameField::GetItem(Ref<ItemSettings> settings) const {
  const Items items = GetItems(settings);
  return items.empty() ? nullptr : items.front();
}

Items GameField::GetAllItemsAvailableForDrag() const {
  return GetItemsWhere([](Item& item) { return item.CheckAvailableDrag(); });
}

int GameField::GetCountItemSettingsContainsInField(Ref<ItemSettings> settings, bool skipLockWeb,
                                                   bool skipLockBox) const {
  return CountItemsWhere([&](Item& item) {
    return item.ItemSettings() == settings && !(skipLockWeb && item.GetLockWeb()) && !(skipLockBox && item.GetInBox());
  });
}

Ref<ItemSettings> GameField::GetItemSettingsWithMaxLevel(Ref<merge::MergeSettings> group) const {
  return group->GetMaxLevelItemSettings(GetAllItemsSettings());
}

int GameField::GetMaxLiveTimeByItemSettings(Ref<ItemSettings> settings) const {
  int longest = 0;
  for (const Ref<Item>& item : GetItems(settings)) longest = std::max(longest, item->GetLiveTime());
  return longest;
}

Ref<IDraggedItem> GameField::GetNearestDraggedItem(Vec2 worldPosition) const {
  // Takes the first draggable item in board order that contains the point; distances are not
  // compared. Null when there is none.
  return FindFirst(GetAllItemsAvailableForDrag(), [&](Item& item) {
    return item.GetMode() != TypeMode::NotInteractive && item.Contains(worldPosition);
  });
}

std::vector<Ref<Spawner>> GameField::GetAllSpawners() const {
  return GetItemsByType<Spawner>(TypeItem::Spawner);
}

Ref<Spawner> GameField::GetSpawnerSpawnItem(Ref<ItemSettings> settings) const {
  for (const Ref<Spawner>& spawner : GetAllSpawners()) {
    for (const Ref<ItemSettings>& spawned :
         spawner->ItemSettings().As<SpawningItemSettings>()->GetSpawnedItemsSettings()) {
      // Compares groups, not exact items: a spawner that yields one level of a group also answers
      // for the group's other levels.
      if (spawned->GetGroupName() == settings->GetGroupName()) return spawner;
    }
  }
  return nullptr;
}

std::vector<Ref<SpawningItemSettings>> GameField::GetAllSpawnerSettings() const {
  std::vector<Ref<SpawningItemSettings>> all;
  // One entry for each spawning item, so two equal ones give two entries.
  for (const Ref<ItemSettings>& settings : GetAllItemsSettings()) {
    if (const auto spawning = settings.As<SpawningItemSettings>()) all.push_back(spawning);
  }
  return all;
}

Items GameField::TryFindSpawnerParts(Ref<ItemSettings> spawnerSettings) const {
  merge::MergeController& catalogue = merge::MergeController::Instance();
  // Goes down from the wanted level itself and asks for exactly two: with three items at level 3
  // and two at level 2, a request for level 3 returns the level 2 pair.
  for (int level = catalogue.GetMergeLevel(spawnerSettings); level >= 1; --level) {
    Items parts = GetItems(catalogue.GetItemSettingsByMergeLevel(spawnerSettings->GetGroupName(), level));
    if (parts.size() == 2) return parts;
  }
  return {};
}

Items GameField::GetMergePair(Ref<ItemSettings> settings) const {
  const Items items = GetItems(settings);
  Items pair;
  FillPair(pair, items, [](Item& item) { return IsFreeToMerge(item) && item.CheckAvailableDrag(); });
  // Takes any equal item, boxed or not, so unlike FindPairToMerge the result may hold one item,
  // none, or two that cannot merge yet. Callers must check before acting on it.
  FillPair(pair, items, [](Item&) { return true; });
  return pair;
}

std::vector<Items> GameField::GetItemsAvailableForMerge(bool skipDragNow, bool skipCompleteToTask) const {
  std::vector<ItemPair> found;
  CollectPairsAvailableForMerge(skipDragNow, skipCompleteToTask, found);
  std::vector<Items> pairs;
  pairs.reserve(found.size());
  for (const auto& [a, b] : found) pairs.push_back({a, b});
  return pairs;
}

// Walks the cells rather than a list of their items, which would cost an allocation at each search.
void GameField::CollectPairsAvailableForMerge(bool skipDragNow, bool skipCompleteToTask,
                                              std::vector<ItemPair>& pairs) const {
  pairs.clear();
  const auto candidate = [&](const Ref<Cell>& cell) -> Ref<Item> {
    const Ref<Item> item = cell->GetItem();
    if (!item || !item->IsAvailableMerge() || (skipDragNow && item->GetDrag())) return nullptr;
    return skipCompleteToTask && item->IsCompleteState() ? nullptr : item;
  };
  for (const Ref<Cell>& first : _cells) {
    const Ref<Item> a = candidate(first);
    // The first of a pair is the one to drag, so it alone must be draggable.
    if (!a || !a->CheckAvailableDrag()) continue;
    for (const Ref<Cell>& second : _cells) {
      const Ref<Item> b = candidate(second);
      // Pairs are ordered: where the merger is available, two movable items give (a, b) and (b,
      // a), and three give six. An item that cannot be dragged appears just as the second.
      if (!b || a == b || b->GetInBox() || a->ItemSettings() != b->ItemSettings()) continue;
      if (merge::MergeController::Instance().IsMergerAvailable(a->ItemSettings(), b->ItemSettings()))
        pairs.push_back({a, b});
    }
  }
}

std::optional<merge::SearchData> GameField::SearchItem(Ref<ItemSettings> settings, merge::SearchFilter filter) const {
  using merge::SearchData;
  std::optional<SearchData> search = merge::GameHelper::SearchItemInContainer(*this, settings, filter);
  if (!search) return std::nullopt;
  // The helper's answer names an action and its source settings; what follows looks for real items
  // to carry it out.
  const Ref<ItemSettings> source = search->ItemsSettings.front();
  if (search->ActionName == SearchData::merge) {
    search->Items = FindPairToMerge(GetItems(source));
  } else if (search->ActionName == SearchData::spawn && IsHaveEmptyCells()) {
    // Spawning needs somewhere to put the new item, hence the test for empty cells in the
    // condition.
    search->Spawner = FindFirst(GetItems(source), [](Item& item) { return item.IsFree(); }).As<Spawner>();
  } else if (search->ActionName == SearchData::transition) {
    // Chips are looked up on the main board, whichever field this is.
    const Items chips = Surroundings::MainBoard()->GetItems(source);
    if (const Ref<Item> chip = FindFirst(chips, [](Item& item) { return IsFreeToMerge(item); })) search->Items = {chip};
  }
  // An action for which no item was found is dropped, so a returned result has something to act
  // on.
  return search->Spawner || !search->Items.empty() ? search : std::nullopt;
}

std::vector<Ref<ItemSettings>> GameField::GetAllItemsSettings() const {
  std::vector<Ref<ItemSettings>> all;
  // Duplicates stay in: three equal items give three equal entries.
  for (const Ref<Item>& item : GetAllItems()) all.push_back(item->ItemSettings());
  return all;
}

int GameField::GetCountItems(Ref<ItemSettings> settings) const {
  return CountItemsWhere([&](Item& item) { return item.ItemSettings() == settings; });
}

bool GameField::IsHaveAvailableItem(Ref<ItemSettings> settings) const {
  return GetCountItemSettingsContainsInField(settings, true, true) > 0;
}

// As `FindPairToMerge` would find one: an item that the player can move, and another to drop it on.
bool GameField::IsHaveAvailableMergePair(Ref<ItemSettings> settings) const {
  // Testing one mover is enough: another free item of the kind would itself count as the target,
  // so a different choice of mover could not turn a no into a yes.
  const Ref<Item> mover =
      FindItemWhere([&](Item& item) { return item.ItemSettings() == settings && IsFreeToMerge(item); });
  return mover && static_cast<bool>(FindItemWhere([&](Item& item) {
           return item.ItemSettings() == settings && mover != &item && (IsFreeToMerge(item) || IsMergeTarget(item));
         }));
}

bool GameField::IsHaveAvailableSpawnerForSpawn(Ref<ItemSettings> settings) const {
  // Asks about the spawner alone; whether the board has room for what it spawns is a separate
  // question for IsHaveEmptyCells.
  return static_cast<bool>(FindItemWhere([&](Item& item) {
    if (item.GetTypeItem() != TypeItem::Spawner || item.ItemSettings() != settings) return false;
    const Ref<Spawner> spawner = Ref<Item>(item).As<Spawner>();
    return spawner && spawner->IsActive() && !spawner->IsFreeze() && spawner->IsFree();
  }));
}

bool GameField::IsHaveAvailableTransitionItem(Ref<ItemSettings> settings) const {
  const Ref<ChipSettings> chip = settings.As<ChipSettings>();
  // A chip with nothing to turn into does not qualify, and chips in a web or a box are not
  // counted.
  return chip && chip->GetItemToTransition() && IsHaveAvailableItem(settings);
}

}  // namespace game::board
