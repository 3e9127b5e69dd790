/*
 * Ranks the possible merges and spawners of the main board by how well they serve the items that
 * open orders still lack. Merges are scored by the distance in levels to a requested item,
 * spawners by the number of matching rows in their tables. Both read the list of missing items
 * afresh at each call, so nothing is cached and the advice follows the board and the orders.
 */
#include "game/tutorial/order_advice.h"

#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/merge/game_helper_advice.h"
#include "game/merge/merge_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/shell/log.h"

namespace game::tutorial::OrderAdvice {

namespace {

using board::ItemSettings;
using board::MainBoard;

constexpr int kBestWeight = 100;
// Below zero, so that even a choice that helps no order, at 0, ranks above one that should be left
// alone.
constexpr float kUselessWeight = -100;

// A chain whose last item turns into the generator of another. It serves that one's orders until the generator is
// there.
struct Route {
  std::string_view orderedGroup;
  std::string_view spawnedGroup;
  std::string_view generator;
};
constexpr Route kRoutes[] = {{"01_bookshelf", "01_writingtools", "01_bookshelf"},
                             {"01_butterfly", "01_buffet", "01_lampbutterfly"}};

// The strip must already have its TasksController, as it is used without a check.
board::ItemSettingsList GetMissingItems() {
  return Strip().TasksController()->GetAllNotCompleteSubTaskItemSettings();
}

// A group always leads to itself. Otherwise a route counts only while its generator is absent from
// the main board: "01_writingtools" serves orders for "01_bookshelf" until an item "01_bookshelf"
// is there.
bool LeadsTo(std::string_view spawnedGroup, std::string_view orderedGroup) {
  return spawnedGroup == orderedGroup || std::ranges::any_of(kRoutes, [&](const Route& route) {
           return route.orderedGroup == orderedGroup && route.spawnedGroup == spawnedGroup &&
                  MainBoard().GetItems(route.generator).empty();
         });
}

}  // namespace

bool IsMergeAvailable(bool force) {
  const Pair best = GetPairItemsToMerge();
  if (best.empty()) return false;
  // Pairs in the complete state rank last, so finding one here means that no better pair exists.
  // It is refused while there are free cells; on a full board it may still be advised, and the
  // last line then weighs it by the orders alone.
  if (MainBoard().IsHaveEmptyCells() && best.front()->IsCompleteState()) return false;
  return force || GetWeightPairItemsByTask(best) > 0;
}

Pair GetPairItemsToMerge() {
  const std::vector<Pair> pairs = MainBoard().GetItemsAvailableForMerge(false, false);
  return pairs.empty() ? Pair() : *std::ranges::max_element(pairs, {}, GetWeightPairItems);
}

float GetWeightPairItems(const Pair& pair) {
  if (pair.size() != 2) {
    shell::Log::Assert("[TutorialController] Assert!");
    return kUselessWeight;
  }
  return pair[0]->IsCompleteState() || pair[1]->IsCompleteState() ? kUselessWeight : GetWeightPairItemsByTask(pair);
}

// Only the first item is examined, so the pair must not be empty and is taken to be of one kind.
// The nearest request decides and weights are not added up: for an item of level 4 with levels 5
// and 7 requested, 100 / 1 and 100 / 3 give 100 and 33, and the result is 100.
float GetWeightPairItemsByTask(const Pair& pair) {
  merge::MergeController& catalogue = merge::MergeController::Instance();
  const Ref<ItemSettings> item = pair.at(0)->ItemSettings();
  int weight = 0;
  for (const Ref<ItemSettings>& missing : GetMissingItems()) {
    if (missing->GetGroupName() != item->GetGroupName()) continue;
    const int levelsToGo = catalogue.GetMergeLevel(missing) - catalogue.GetMergeLevel(item);
    // An item at or above the requested level gains nothing by merging, and the test also keeps
    // the division from meeting zero.
    if (levelsToGo > 0) weight = std::max(weight, kBestWeight / levelsToGo);
  }
  return static_cast<float>(weight);
}

bool IsSpawnAvailable() {
  return merge::GameHelper::IsSpawnAvailable();
}

// The first usable spawner is taken whatever its width, and a later one must be strictly wider to
// replace it. A result therefore does not prove that the spawner serves an order; it is null only
// when all are inactive or frozen.
Ref<board::Spawner> GetNeedSpawner() {
  Ref<board::Spawner> best;
  for (const Ref<board::Spawner>& spawner : MainBoard().GetAllSpawners()) {
    if (!spawner->IsActive() || spawner->IsFreeze()) continue;
    if (!best || GetWidthSpawner(spawner) > GetWidthSpawner(best)) best = spawner;
  }
  return best;
}

float GetWidthSpawner(Ref<board::Spawner> spawner) {
  if (!spawner->IsFree()) return kUselessWeight;
  float width = 0;
  for (const Ref<ItemSettings>& missing : GetMissingItems()) {
    // Each request is counted against each row, so two missing items of a group and three rows
    // that lead to it add 6.
    for (const board::SpawnedItem& row : spawner->SpawnerSettings()->SpawnedItems()) {
      if (LeadsTo(row.ItemSettings->GetGroupName(), missing->GetGroupName())) ++width;
    }
  }
  return width;
}

}  // namespace game::tutorial::OrderAdvice
