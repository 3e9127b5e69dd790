/*
 * Gathers candidates from two sources and draws the offer from them. Ordered items are stepped
 * down, limited and filtered into fromOrders first; this also raises maxLevel, which bounds the
 * levels then drawn for what the board's spawners give. The orders therefore have to be handled
 * before the generators. GetNeedItemsForCasket then picks at random from the first list, may put
 * in energy, and fills the places left from the second.
 */
#include "game/board/generators/casket_offer.h"

#include <fmt/core.h>

#include "game/board/game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/settings/chip_settings.h"
#include "game/merge/game_helper_advice.h"
#include "game/merge/merge_controller.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::board {
namespace {

namespace ListExtensions = shell::ListExtensions;

constexpr size_t kOfferSize = 3;
constexpr int kMaxThroughLevel = 5;
constexpr int kGeneratorPasses = 5;
// The highest of the draws from 0 to 100 that brings energy.
constexpr int kEnergyChance = 20;

merge::MergeController& Catalogue() {
  return merge::MergeController::Instance();
}

// A chip that turns into a generator is too much of a gift; the one below it, if any, stands in.
Ref<ItemSettings> GetAvailableItemForCasket(Ref<ItemSettings> item) {
  const Ref<ChipSettings> chip = item.As<ChipSettings>();
  if (!chip || !chip->GetItemToTransition()) return item;
  return Catalogue().GetMergeGroup(item)->GetItemByLevel(Catalogue().GetMergeLevel(item) - 1);
}

// For an item that takes too many merges to make, an earlier step on the way to it.
Ref<ItemSettings> LimitThroughLevel(Ref<ItemSettings> item) {
  // An item at through level 7 has an excess of 2, so the search begins at sources[2] and takes
  // the first entry that is not a spawner. If there is none from there on, the item itself stays.
  const int excess = Catalogue().GetThroughMergeLevel(item) - kMaxThroughLevel;
  if (excess <= 0) return item;
  const ItemSettingsList sources = Catalogue().GetAllHierarchyItems(item->GetItemName());
  for (auto i = static_cast<size_t>(excess); i < sources.size(); ++i) {
    if (sources[i]->GetTypeItem() != TypeItem::Spawner) return sources[i];
  }
  return item;
}

bool HasGroupOf(const ItemSettingsList& items, Ref<ItemSettings> item) {
  return std::ranges::any_of(items, [&](const auto& other) { return other->GetGroupName() == item->GetGroupName(); });
}

struct Candidates {
  void AddFromOrder(GameField& board, Ref<ItemSettings> ordered);
  void AddFromGenerators(GameField& board);
  size_t Count() const { return fromOrders.size() + fromGenerators.size(); }

  ItemSettingsList fromOrders;
  ItemSettingsList fromGenerators;
  // The generators' items go no higher than those for the orders.
  int maxLevel = 1;
};

void Candidates::AddFromOrder(GameField& board, Ref<ItemSettings> ordered) {
  if (!Catalogue().GetMergeGroup(ordered)->GetAvailableForCasket() || board.CheckContainedItemSettings(ordered)) return;
  // The upper bound of the draw is not included, so the item lies one or two levels below the
  // ordered one.
  Ref<ItemSettings> item = Catalogue().GetItemByShiftLevel(ordered, -Random::Range(1, 3));
  if (HasGroupOf(fromOrders, item)) return;
  item = GetAvailableItemForCasket(LimitThroughLevel(item));
  // Different orders can be brought down to the same item, so the final one is compared again.
  if (!item || ListExtensions::Contains(fromOrders, item)) return;
  maxLevel = std::max(maxLevel, Catalogue().GetMergeLevel(item));
  if (merge::GameHelper::CanSpawnersCreateItem(board.GetAllSpawners(), item)) fromOrders.push_back(item);
}

void Candidates::AddFromGenerators(GameField& board) {
  for (const Ref<Spawner>& spawner : board.GetAllSpawners()) {
    for (const SpawnedItem& row : spawner->SpawnerSettings()->SpawnedItems()) {
      // Draws from 0 to maxLevel inclusive: with 3 that is 0, 1, 2 or 3. A level that yields no
      // item is skipped, and a further pass can draw another.
      const int level = Random::Range(0, maxLevel + 1);
      const Ref<merge::MergeSettings> group = Catalogue().GetMergeGroup(row.ItemSettings);
      if (!group->GetAvailableForCasket()) continue;
      const Ref<ItemSettings> item = GetAvailableItemForCasket(group->GetItemByLevel(level));
      if (item && !HasGroupOf(fromOrders, item) && !HasGroupOf(fromGenerators, item)) fromGenerators.push_back(item);
    }
  }
}

}  // namespace

ItemSettingsList GetNeedItemsForCasket(GameField& board, const ItemSettingsList& ordered) {
  Candidates candidates;
  for (const Ref<ItemSettings>& item : ordered) candidates.AddFromOrder(board, item);
  for (int pass = 0; pass < kGeneratorPasses && candidates.Count() < kOfferSize; ++pass) {
    candidates.AddFromGenerators(board);
  }

  ItemSettingsList offer = ListExtensions::GetRandomItems(candidates.fromOrders, kOfferSize);
  if (Random::Range(0, 101) <= kEnergyChance) {
    if (offer.size() == kOfferSize) offer.pop_back();
    offer.push_back(Catalogue().GetItemSettings("01_energy", fmt::format("0{}_energy_01", Random::Range(1, 3))));
  }
  // With one order item and energy the offer holds two, so one generator item is asked for; a full
  // offer asks for none. Too few candidates leave the offer shorter than three.
  const auto missing = static_cast<int>(kOfferSize - offer.size());
  ListExtensions::Accept(offer, ListExtensions::GetRandomItems(candidates.fromGenerators, missing));
  return offer;
}

}  // namespace game::board
