/*
 * Works out what to point at when the player looks for an item. It first walks the merge graph
 * backwards from the target to collect the generators and factories behind it, nearest first. That
 * list then drives seven steps, run in a fixed order until one returns a target: board, box and
 * storage are searched for producers, then for pieces that merge into one, and last the board for
 * pieces that are not free. Board steps point at the items themselves, while box and storage steps
 * point at one place that stands for the whole container.
 */
#include "game/hud/info/item_search.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "game/board/generators/factory.h"
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/storage_controller.h"
#include "game/board/items/chip.h"
#include "game/board/settings/chip_settings.h"
#include "game/board/settings/spawning_item_settings.h"
#include "game/hud/game_screen_interface.h"
#include "game/merge/graf.h"
#include "game/merge/merge_controller.h"
#include "game/merge/merge_settings.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/box/box_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/ui/buttons/animated_button.h"

namespace game::hud {
namespace {

using board::ItemSettings;
using board::MainBoard;
using merge::MergeController;

int GetLevel(Ref<ItemSettings> settings) {
  return MergeController::Instance().GetMergeLevel(settings);
}

bool IsSpawning(Ref<ItemSettings> settings) {
  return settings.Is<board::SpawningItemSettings>();
}

// It is the target, or can be merged up to it.
bool CanCreatedItemProduceTarget(Ref<ItemSettings> created, Ref<ItemSettings> target) {
  // Merging only goes up: a created level 2 leads to a level 5 target of the same group, a created
  // level 6 does not.
  return created && created->GetGroupName() == target->GetGroupName() && GetLevel(target) >= GetLevel(created);
}

bool CanAnyProduceTarget(const board::ItemSettingsList& created, Ref<ItemSettings> target) {
  return std::ranges::any_of(created, [&](const auto& each) { return CanCreatedItemProduceTarget(each, target); });
}

bool CanSpawningSettingsProduceTarget(Ref<ItemSettings> settings, Ref<ItemSettings> target) {
  const auto spawning = settings.As<board::SpawningItemSettings>();
  return spawning && CanAnyProduceTarget(spawning->GetSpawnedItemsSettings(), target);
}

// The generator or factory that a tap would turn the item into now, if any.
Ref<ItemSettings> GetTransitionSpawningSettings(Ref<board::Item> item) {
  const Ref<board::Chip> chip = item.As<board::Chip>();
  if (!chip || !chip->IsFree() || chip->IsFreeze() || !chip->ChipSettings()) return nullptr;
  return chip->ChipSettings()->GetItemToTransition().As<board::SpawningItemSettings>();
}

// Those that the player can move come first.
void SortPairItems(board::Items& items) {
  std::ranges::stable_partition(items, [](const auto& item) { return item->IsFree(); });
}

SearchTargets ToTargets(const board::Items& items) {
  SearchTargets targets;
  for (const Ref<board::Item>& item : items) targets.push_back({.node = item->Node()});
  return targets;
}

SearchTargets GetBoxTarget() {
  const Ref<orders::BoxItem> button = Strip().BoxController()->BoxItem();
  // Without a box item the result is empty, so the search goes on to its next step instead of
  // ending on the box.
  if (!button) return {};
  return {{SearchTarget::kBox, button->ContainersDummy()}};
}

SearchTargets GetStorageTarget() {
  return {{SearchTarget::kStorage, board::BoardScreen().GameScreenInterface->OpenStorageButton()->Node()}};
}

}  // namespace

SearchTargets ItemSearch::FindClosestSearchTargets(Ref<ItemSettings> target) {
  if (!target) return {};
  const ItemSearch search(target);
  if (search._sources.empty()) return {};
  // The first step with a result ends the search, so the order of this list is the order of
  // preference, and a step must return empty to let the next one run.
  for (const auto step : {&ItemSearch::FindProducerTargetsOnField, &ItemSearch::FindReadySpawningTargetsInBox,
                          &ItemSearch::FindReadySpawningTargetsInStorage, &ItemSearch::FindMergePairTargetsOnField,
                          &ItemSearch::FindPieceTargetsInBox, &ItemSearch::FindPieceTargetsInStorage,
                          &ItemSearch::FindLockedPieceTargetsOnField}) {
    if (SearchTargets targets = (search.*step)(); !targets.empty()) return targets;
  }
  return {};
}

ItemSearch::SettingsList ItemSearch::FindSearchSourceSettings(Settings target) {
  const Ref<const merge::Node> start = MergeController::Instance().Graf().GetNodeByItemName(target->GetItemName());
  if (!start) return {};

  SettingsList sources;
  std::vector<Ref<const merge::Node>> queue{start};
  std::set<std::string> visited{start->GetName()};
  // The queue grows while it is read, which is why the loop goes by index and copies each node:
  // adding to the vector can move its elements.
  for (size_t i = 0; i < queue.size(); ++i) {
    const Ref<const merge::Node> node = queue[i];
    // The start is tested too, so a target that is itself a generator or factory becomes the first
    // source.
    if (IsSpawning(node->GetItemSettings())) sources.push_back(node->GetItemSettings());
    for (const merge::Edge& edge : node->GetParentsExcept({merge::Edge::kMergeLevel})) {
      // Names are marked when queued, not when read, so a node reached by two routes is queued
      // once and a cycle comes to an end.
      if (visited.insert(edge.GetNode()->GetName()).second) queue.push_back(edge.GetNode());
    }
  }
  return sources;
}

bool ItemSearch::CanSourceSettingsCreateTarget(Settings source) const {
  return std::ranges::count(_sources, source) > 0 || CanSpawningSettingsProduceTarget(source, _target);
}

bool ItemSearch::IsReadySpawningItem(Ref<board::Item> item) const {
  if (!item->IsFree()) return false;
  if (const auto spawner = item.As<board::Spawner>()) return spawner->IsActive();
  const auto factory = item.As<board::Factory>();
  return factory && CanAnyProduceTarget(factory->GetOutputItems(), _target);
}

// Each source has two ranks: its own, and then that of whatever can make it.
int ItemSearch::GetSearchSourcePriority(Settings source) const {
  // With three sources, they rank 0, 2 and 4, and whatever makes them ranks 1, 3 and 5. Something
  // that makes only the target gets 6, and the rest get the greatest int, so they lose to all of
  // these.
  const auto rankOf = [&](auto position) { return 2 * static_cast<int>(position - _sources.begin()); };
  const auto isMadeBySource = [&](Settings each) { return CanSpawningSettingsProduceTarget(source, each); };
  if (const auto own = std::ranges::find(_sources, source); own != _sources.end()) return rankOf(own);
  if (const auto made = std::ranges::find_if(_sources, isMadeBySource); made != _sources.end()) return rankOf(made) + 1;
  return isMadeBySource(_target) ? rankOf(_sources.end()) : std::numeric_limits<int>::max();
}

bool ItemSearch::IsPieceSettings(Settings piece) const {
  // If a source is level 4, its level 3 is a piece, but level 2 is not, unless level 3 can itself
  // create the target.
  return IsSpawning(piece) && CanSourceSettingsCreateTarget(MergeController::Instance().GetItemByShiftLevel(piece, 1));
}

ItemSearch::SettingsList ItemSearch::GetPieceSettings() const {
  SettingsList pieces;
  std::set<std::string> groups;
  for (const Settings& source : _sources) {
    // Two sources of one group would add the same pieces twice, so each group is read once.
    if (!groups.insert(source->GetGroupName()).second) continue;
    for (const Settings& each : MergeController::Instance().GetMergeGroup(source)->GetAllItemSettings()) {
      if (IsPieceSettings(each)) pieces.push_back(each);
    }
  }
  // Equal levels keep the order of the sources, so the group of the nearer source comes first.
  std::ranges::stable_sort(pieces, std::greater(), GetLevel);
  return pieces;
}

ItemSearch::Settings ItemSearch::GetMaxSettingsInContainer(const SettingsList& contents, bool readyOnly) const {
  const auto rankOf = [&](Settings each) { return std::pair(GetSearchSourcePriority(each), -GetLevel(each)); };
  Settings best;
  for (const Settings& each : contents) {
    // The contents are known here only by their settings, so whether a generator is active is not
    // tested, as it is on the board.
    const bool isFit = readyOnly ? CanSourceSettingsCreateTarget(each) : IsPieceSettings(each);
    // Rank decides before level: (2, -5) beats (2, -3), and (0, -1) beats both. The strict
    // comparison keeps the first of equals.
    if (isFit && (!best || rankOf(each) < rankOf(best))) best = each;
  }
  return best;
}

ItemSearch::Settings ItemSearch::GetMaxSettingsInBox(bool readyOnly) const {
  return GetMaxSettingsInContainer(Strip().BoxController()->GetAllItemsSettings(), readyOnly);
}

ItemSearch::Settings ItemSearch::GetMaxSettingsInStorage(bool readyOnly) const {
  return GetMaxSettingsInContainer(board::BoardScreen().StorageController()->GetAllItemsSettings(), readyOnly);
}

// All that share the best rank: the nearest source, a producer before a chip that turns into one, the highest level.
SearchTargets ItemSearch::FindProducerTargetsOnField() const {
  board::Items best;
  std::tuple<int, bool, int> bestRank;
  for (const Ref<board::Item>& item : MainBoard().GetAllItems()) {
    const bool isProducer = IsReadySpawningItem(item) || (item->IsFree() && item.Is<board::Factory>());
    const Settings source = isProducer ? item->ItemSettings() : GetTransitionSpawningSettings(item);
    if (!source || !CanSourceSettingsCreateTarget(source)) continue;

    const std::tuple rank(GetSearchSourcePriority(source), !isProducer, -GetLevel(source));
    // The empty test is needed because bestRank starts as zeros, which a first rank such as (2,
    // false, -3) would not beat.
    if (best.empty() || rank < bestRank) {
      best.clear();
      bestRank = rank;
    }
    if (rank == bestRank) best.push_back(item);
  }
  return ToTargets(best);
}

SearchTargets ItemSearch::FindReadySpawningTargetsInBox() const {
  return GetMaxSettingsInBox(true) ? GetBoxTarget() : SearchTargets();
}

SearchTargets ItemSearch::FindReadySpawningTargetsInStorage() const {
  return GetMaxSettingsInStorage(true) ? GetStorageTarget() : SearchTargets();
}

SearchTargets ItemSearch::FindMergePairTargetsOnField() const {
  for (const Settings& piece : GetPieceSettings()) {
    board::Items items = MainBoard().GetItems(piece);
    if (items.size() < 2) continue;
    // Items that are not free count towards the pair, but free ones go first: with one that is not
    // free and two that are, the two free ones are shown.
    SortPairItems(items);
    return ToTargets({items[0], items[1]});
  }
  return {};
}

SearchTargets ItemSearch::FindPieceTargetsInBox() const {
  return GetMaxSettingsInBox(false) ? GetBoxTarget() : SearchTargets();
}

SearchTargets ItemSearch::FindPieceTargetsInStorage() const {
  return GetMaxSettingsInStorage(false) ? GetStorageTarget() : SearchTargets();
}

SearchTargets ItemSearch::FindLockedPieceTargetsOnField() const {
  for (const Settings& piece : GetPieceSettings()) {
    board::Items items = MainBoard().GetItems(piece);
    // The pair step has found nothing by the time this runs, so there is at most one item of each
    // piece left to look at.
    std::erase_if(items, [](const auto& item) { return item->IsFree(); });
    if (!items.empty()) return ToTargets(items);
  }
  return {};
}

}  // namespace game::hud
