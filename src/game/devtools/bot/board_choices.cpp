/*
 * Chooses what could be done next on the board: speeding up or loading a factory, merging,
 * charging a spawner, using a tool, clearing or selling chips, and tidying. The functions read the
 * board afresh on each call and return a choice without carrying it out; null, nullopt or an empty
 * list means that there is none. Callers pass in the kinds they want, and the order of those lists
 * and of the board's items decides between equal candidates. Items reserved for a task are kept
 * out of merging pairs, transitions, factory loads and sales.
 */
#include "game/devtools/bot/board_choices.h"

#include <map>
#include <ranges>

#include "engine/core/strings.h"
#include "game/board/cell.h"
#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/settings/spawner_settings.h"
#include "game/devtools/bot/order_needs.h"
#include "game/merge/game_helper.h"
#include "game/merge/game_helper_search.h"
#include "game/merge/merge_controller.h"
#include "game/merge/search_data.h"
#include "game/profile/advertising/advertising_manager.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"

namespace game::devtools {
namespace {

using board::Factory;
using board::Item;
using board::Items;
using board::ItemSettings;
using board::MainBoard;
using board::TypeItem;
using merge::MergeController;
using namespace shell::ListExtensions;

// Heights within this margin count as the same row, so rounding in world positions cannot cause
// moves between neighbours: 1.005 is not higher than 1, but 1.02 is.
constexpr float kLeastHeightDifference = 0.01f;

std::vector<Ref<Factory>> Factories() {
  return MainBoard().GetItemsByType<Factory>(TypeItem::Factory);
}

Items Chips() {
  return MainBoard().GetItems(std::vector{TypeItem::Chip});
}

bool IsGenerator(Ref<Item> item) {
  return item.Is<board::Spawner>() || item.Is<Factory>();
}

// One workable pair of source and target is enough, and an empty list on either side gives false.
bool LeadsToAny(const ItemSettingsList& sources, const ItemSettingsList& targets) {
  for (const Ref<ItemSettings>& source : sources) {
    for (const Ref<ItemSettings>& target : targets) {
      if (merge::GameHelper::CheckNeedItemForCreateItem(source, target)) return true;
    }
  }
  return false;
}

// The items with which that kind of step towards the target could be taken.
Items GetItemsForStep(Ref<ItemSettings> target, const char* step) {
  const auto found = MainBoard().SearchItem(target, {step});
  if (!found || found->Items.empty()) return {};
  // The first item found serves only to name the kind; the board is then asked for all items of
  // that kind, and those that are boxed, reserved or not open to merging are dropped.
  Items items = MainBoard().GetItems(found->Items.front()->ItemSettings());
  std::erase_if(
      items, [](Ref<Item> item) { return !item->IsAvailableMerge() || item->GetInBox() || IsReservedForTask(item); });
  return items;
}

float HeightOf(Ref<board::Cell> cell) {
  return cell->GetDummy()->WorldPosition().y;
}

bool IsHigher(Ref<board::Cell> cell, Ref<board::Cell> other) {
  return HeightOf(cell) > HeightOf(other) + kLeastHeightDifference;
}

}  // namespace

std::optional<FactorySpeedUp> TryGetFactorySpeedUpTarget() {
  for (const Ref<Factory>& factory : Factories()) {
    if (!factory->IsFree() || !factory->IsHaveActiveRecipe() || factory->GetCostSpeedUp() <= 0) continue;
    // Crystals are preferred, and the flag in the result tells the caller to use an advertisement
    // instead. A factory that can be paid for in neither way is passed over.
    if (Player().IsHaveCountCrystals(factory->GetCostSpeedUp())) return FactorySpeedUp{factory, false};
    if (App().AdvertisingManager().IsRewardedAdReady()) return FactorySpeedUp{factory, true};
  }
  return std::nullopt;
}

Ref<Factory> GetFactoryWithNeededOutput(const ItemSettingsList& open) {
  for (const Ref<Factory>& factory : Factories()) {
    if (factory->IsFree() && LeadsToAny(factory->GetOutputItems(), open)) return factory;
  }
  return nullptr;
}

std::optional<FactoryLoad> TryGetNextFactoryDragItem(const ItemSettingsList& open) {
  for (const Ref<Factory>& factory : GetIdleFactories()) {
    for (const Ref<ItemSettings>& target : open) {
      const auto recipe = GetFactoryRecipeForTaskItem(factory, target);
      if (!recipe) continue;
      // The order of the loops is the order of preference: factory, wanted kind, missing input,
      // then item. The first item that is unreserved, free and can be dragged wins.
      for (const Ref<ItemSettings>& input : GetMissingInputItems(recipe->GetInputItems(), factory->GetInputItems())) {
        if (!factory->CheckItemSettingsAvailableToInput(input)) continue;
        for (const Ref<Item>& item : MainBoard().GetItems(input)) {
          if (IsReservedForTask(item) || item->ReservedForTasks()) continue;
          if (item->IsFree() && item->CheckAvailableDrag()) return FactoryLoad{item, factory};
        }
      }
    }
  }
  return std::nullopt;
}

Items GetSpawnerOrFactoryPairToMerge() {
  for (const Items& pair : MainBoard().GetItemsAvailableForMerge(true, false)) {
    const bool areAlike = pair.at(0)->GetTypeItem() == pair.at(1)->GetTypeItem();
    // The types are equal by this point, so testing the first item for being a generator is enough
    // for the pair.
    if (areAlike && IsGenerator(pair[0]) && std::ranges::none_of(pair, IsReservedForTask)) return pair;
  }
  return {};
}

Items GetPairItemsToMerge(const ItemSettingsList& needed) {
  // A pair of generators comes before anything in `needed`, even if that list is empty.
  if (Items generators = GetSpawnerOrFactoryPairToMerge(); !generators.empty()) return generators;
  for (const Ref<ItemSettings>& target : MergeController::Instance().SortingItemsSettingsByMergeLevel(needed)) {
    Items items = GetItemsForStep(target, merge::SearchData::merge);
    // Free items move to the front without changing their order, so {busy, free} becomes {free,
    // busy}. Only the first of the pair has to be free, which is why the check below looks at one
    // item.
    std::ranges::stable_partition(items, [](Ref<Item> item) { return item->IsFree(); });
    if (items.size() >= 2 && items[0]->IsFree()) return {items[0], items[1]};
  }
  return {};
}

Ref<Item> GetTransitionItem(const ItemSettingsList& needed) {
  for (const Ref<ItemSettings>& target : needed) {
    for (const Ref<Item>& item : GetItemsForStep(target, merge::SearchData::transition)) {
      if (item->IsFree()) return item;
    }
  }
  return nullptr;
}

Ref<board::Spawner> GetNeedSpawnerForCharge(const ItemSettingsList& needed) {
  for (const Ref<board::Spawner>& spawner : MainBoard().GetAllSpawners()) {
    // Only active, frozen spawners that are free and unlocked qualify, and then only if something
    // they produce leads to a wanted kind.
    if (!spawner->IsActive() || !spawner->IsFreeze() || !spawner->IsFree() || spawner->GetLockEnable()) continue;
    if (LeadsToAny(spawner->SpawnerSettings()->GetSpawnedItemsSettings(), needed)) return spawner;
  }
  return nullptr;
}

Items GetBusters() {
  Items tools = MainBoard().GetItems(std::vector{TypeItem::Filler, TypeItem::Scissors, TypeItem::Duplicator});
  std::erase_if(tools, [](Ref<Item> tool) { return !tool->IsFree(); });
  return tools;
}

ItemSettingsList GetProtectedItemSettings(const ItemSettingsList& needed) {
  ItemSettingsList kinds = GetAllTaskRequirements();
  Accept(kinds, needed);
  return kinds;
}

Items GetClearMergeCandidates(const ItemSettingsList& needed) {
  const ItemSettingsList protectedKinds = GetProtectedItemSettings(needed);
  Items chips = Chips();
  // What remains are chips of unprotected kinds that merge with their own kind and have a partner
  // available on the board.
  std::erase_if(chips, [&](Ref<Item> chip) {
    const Ref<ItemSettings> kind = chip->ItemSettings();
    return Contains(protectedKinds, kind) || !MergeController::Instance().IsMergerAvailable(kind, kind) ||
           !MainBoard().IsHaveAvailableMergePair(kind);
  });
  return chips;
}

ItemSettingsList GetRecoveryRequirements(const ItemSettingsList& open) {
  ItemSettingsList requirements = GetAllTaskRequirements();
  Accept(requirements, GetFactoryNeeds(open));
  return requirements;
}

Ref<Item> GetSurplusItem(const ItemSettingsList& open) {
  const ItemSettingsList requirements = GetRecoveryRequirements(open);
  for (const Ref<Item>& chip : merge::GameHelper::SortingItemsByMergeLevel(Chips())) {
    // Being spare is judged against the tasks and the factory needs together, so a chip that a
    // factory still wants can be held back even if no task names it.
    if (chip->IsFree() && !IsReservedForTask(chip) && CanSellSurplus(chip, requirements)) return chip;
  }
  return nullptr;
}

std::optional<OrganizingMove> GetOrganizingMove() {
  // Only items of a single cell are considered, so that any two of them can trade places or fit an
  // empty cell. Those being dragged or in a reserved cell are left alone.
  Items items = MainBoard().GetItemsWhere([](Item& item) {
    return item.GetCell() && !item.GetCell()->GetReserved() && item.ItemSize == board::ItemSize{1, 1} &&
           !item.GetDrag() && item.IsFree() && item.CheckAvailableDrag();
  });
  // Sorting from the top down gives the generators their order directly; pieces are inserted at
  // the front and so come out reversed.
  std::ranges::stable_sort(items, std::greater(), [](Ref<Item> item) { return HeightOf(item->GetCell()); });
  Items generators;  // From the top down.
  Items pieces;      // From the bottom up.
  for (const Ref<Item>& item : items) {
    if (IsGenerator(item)) generators.push_back(item);
    if (item->GetTypeItem() == TypeItem::Chip) pieces.insert(pieces.begin(), item);
  }

  for (const Ref<Item>& generator : generators) {
    for (const Ref<Item>& piece : pieces) {
      // The highest generator trades places with the lowest piece beneath it. Pairs that could
      // merge are skipped, because dropping one on the other is meant to move it, not to join
      // them.
      if (IsHigher(generator->GetCell(), piece->GetCell()) && generator->IsSwampAvailable() &&
          piece->IsSwampAvailable() &&
          !MergeController::Instance().IsMergerAvailable(generator->ItemSettings(), piece->ItemSettings())) {
        return OrganizingMove{generator, piece->GetCell()};
      }
    }
  }

  board::Cells empty = MainBoard().GetEmptyCells();
  if (empty.empty()) return std::nullopt;
  // After sorting, the front is the lowest empty cell and the back the highest. Generators sink to
  // the front and pieces rise to the back, and since each move must gain height in its own
  // direction, repeated calls come to an end.
  std::ranges::stable_sort(empty, {}, HeightOf);
  for (const Ref<Item>& generator : generators) {
    if (IsHigher(generator->GetCell(), empty.front())) return OrganizingMove{generator, empty.front()};
  }
  for (const Ref<Item>& piece : pieces) {
    if (IsHigher(empty.back(), piece->GetCell())) return OrganizingMove{piece, empty.back()};
  }
  return std::nullopt;
}

std::string GetTaskFieldSnapshot() {
  std::map<std::string_view, int> counts;
  // The map sorts by name, so boards with the same items give the same text wherever the items
  // lie, for example "apple=2,log=1".
  for (const Ref<Item>& item : MainBoard().GetItems(true, true)) ++counts[item->ItemSettings()->GetItemName()];
  std::vector<std::string> groups;
  for (const auto& [name, count] : counts) groups.push_back(fmt::format("{}={}", name, count));
  return Join(groups, ",");
}

}  // namespace game::devtools
