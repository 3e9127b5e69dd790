/*
 * Ranks the possible merges and the generators of the main board by how well they serve the order
 * requests that cannot be met yet. IsMergeAvailable judges the pair chosen by GetPairItemsToMerge,
 * and IsSpawnAvailable the generator chosen by GetNeedSpawner. No result is kept between calls:
 * each one reads the board and the requests anew, so the advice follows their present state.
 */
#include "game/merge/game_helper_advice.h"

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/log.h"

namespace game::merge::GameHelper {

namespace {

using board::MainBoard;
using board::Spawner;
using board::SpawnerSettings;

constexpr int kBestWeight = 100;
constexpr int kUselessWeight = -100;

// Gathers the requests of all the listed tasks into one list, leaving out those that are already
// available to complete.
orders::SubTaskList GetUnmatchedRequests() {
  orders::SubTaskList requests;
  for (const auto& task : Strip().TasksController()->GetTaskData(true, true)) {
    for (const auto& request : task->GetSubTasks()) {
      if (!request->GetAvailableToCompleted()) requests.push_back(request);
    }
  }
  return requests;
}

// The generator itself or, for a part, the first level of its chain that gives anything.
Ref<SpawnerSettings> FindWorkingLevel(Ref<ItemSettings> item) {
  const Ref<MergeSettings> group = MergeController::Instance().GetMergeGroup(item);
  // Climbs one level at a time and ends with null when the chain has no higher level.
  for (; item; item = group->GetItemByShiftLevel(item, 1)) {
    const auto spawner = item.As<SpawnerSettings>();
    if (!spawner) shell::Log::Assert();
    // For an item that is no generator, spawner is null here, so the search ends with null after
    // the assertion.
    if (!spawner || !spawner->SpawnedItems().empty()) return spawner;
  }
  return nullptr;
}

}  // namespace

bool CanSpawnersCreateItem(const std::vector<Ref<SpawnerSettings>>& spawnerSettings, Ref<ItemSettings> itemSettings) {
  MergeController& catalogue = MergeController::Instance();
  for (const Ref<SpawnerSettings>& spawner : spawnerSettings) {
    for (const Ref<ItemSettings>& product : spawner->GetSpawnedItemsSettings()) {
      if (product->GetGroupName() != itemSettings->GetGroupName()) continue;
      // A product of the same chain can be merged upwards but never back down. For an item of
      // level 4, a product of level 2 will do, and one of level 5 will not.
      if (catalogue.GetMergeLevel(product) <= catalogue.GetMergeLevel(itemSettings)) return true;
    }
  }
  return false;
}

bool CanSpawnersCreateItem(const std::vector<Ref<Spawner>>& spawners, Ref<ItemSettings> itemSettings) {
  std::vector<Ref<SpawnerSettings>> settings;
  settings.reserve(spawners.size());
  for (const Ref<Spawner>& spawner : spawners) settings.push_back(spawner->SpawnerSettings());
  return CanSpawnersCreateItem(settings, itemSettings);
}

bool IsMergeAvailable(bool force) {
  const ItemList pair = GetPairItemsToMerge();
  // The empty check comes first, because the weighing and the last line both read the front of the
  // pair.
  if (pair.empty() || (!force && GetWeightPairItemsByTask(pair) <= 0)) return false;
  // Items that an order could take are merged only to make room.
  return !pair.front()->IsCompleteState() || !MainBoard().IsHaveEmptyCells();
}

ItemList GetPairItemsToMerge() {
  const std::vector<ItemList> pairs = MainBoard().GetItemsAvailableForMerge(false, false);
  // Among equal weights the first pair wins. A pair that holds a completed item weighs -100, so it
  // is chosen only when there is nothing better.
  return pairs.empty() ? ItemList() : *std::ranges::max_element(pairs, {}, GetWeightPairItems);
}

int GetWeightPairItems(const ItemList& pair) {
  if (pair.size() != 2) {
    shell::Log::Assert();
    return kUselessWeight;
  }
  // One completed item is enough to push the pair down, since merging would use it up.
  return pair[0]->IsCompleteState() || pair[1]->IsCompleteState() ? kUselessWeight : GetWeightPairItemsByTask(pair);
}

int GetWeightPairItemsByTask(const ItemList& pair) {
  // The first item stands for the whole pair.
  const Ref<ItemSettings> item = pair.at(0)->ItemSettings();
  const orders::SubTaskList requests = GetUnmatchedRequests();
  if (requests.empty()) return 0;
  if (item->GetTypeItem() == board::TypeItem::Spawner) {
    // A pair of generators is weighed against the last request alone.
    const Ref<SpawnerSettings> spawner = FindWorkingLevel(item);
    return spawner ? CalculateWeightPairItemsByTask(*requests.back(), *spawner) : 0;
  }
  int weight = 0;
  // The closest request decides; weights are not added up over several requests.
  for (const auto& request : requests) weight = std::max(weight, CalculateWeightPairItemsByTask(*request, item));
  return weight;
}

int CalculateWeightPairItemsByTask(const orders::SubTaskData& subTask, Ref<ItemSettings> itemSettings) {
  if (subTask.GetGroupName() != itemSettings->GetGroupName()) return 0;
  MergeController& catalogue = MergeController::Instance();
  const int levelsToGo =
      catalogue.GetMergeLevel(subTask.GetGroupName(), subTask.GetItemName()) - catalogue.GetMergeLevel(itemSettings);
  // For a request of level 5, an item of level 3 has 2 levels to go and weighs 100 / 2 = 50. An
  // item at or above the requested level gives 0, which also keeps the division from meeting a
  // zero.
  return levelsToGo > 0 ? kBestWeight / levelsToGo : 0;
}

int CalculateWeightPairItemsByTask(const orders::SubTaskData& subTask, const SpawnerSettings& spawner) {
  int weight = 0;
  for (const Ref<ItemSettings>& product : spawner.GetSpawnedItemsSettings()) {
    weight = std::max(weight, CalculateWeightPairItemsByTask(subTask, product));
  }
  return weight;
}

bool IsSpawnAvailable() {
  const Ref<Spawner> spawner = GetNeedSpawner();
  // IsFree is asked again because GetNeedSpawner still returns a generator when all of them weigh
  // -100.
  return spawner && spawner->IsFree() && MainBoard().IsHaveEmptyCells();
}

Ref<Spawner> GetNeedSpawner() {
  std::vector<Ref<Spawner>> spawners = MainBoard().GetAllSpawners();
  // Inactive and frozen generators are dropped before the ranking, so they are not returned even
  // when no others are left.
  std::erase_if(spawners, [](const Ref<Spawner>& spawner) { return !spawner->IsActive() || spawner->IsFreeze(); });
  return spawners.empty() ? nullptr : *std::ranges::max_element(spawners, {}, GetWidthSpawner);
}

int GetWidthSpawner(Ref<Spawner> spawner) {
  if (!spawner->IsFree()) return kUselessWeight;
  const MergeController& catalogue = MergeController::Instance();
  int width = 0;
  for (const auto& request : GetUnmatchedRequests()) {
    const std::string family = catalogue.GetFamilyKey(request->GetGroupName());
    for (const board::SpawnedItem& row : spawner->SpawnerSettings()->SpawnedItems()) {
      // Families are compared here, not groups, so a row counts even if it belongs to another
      // chain of the requested family. Two requests in one family and three rows of that family
      // give 6.
      if (catalogue.GetFamilyKey(row.ItemSettings->GetGroupName()) == family) ++width;
    }
  }
  return width;
}

}  // namespace game::merge::GameHelper
