#pragma once

#include "game/board/settings/spawner_settings.h"
#include "game/merge/game_helper.h"

namespace game::board {
class Spawner;
}
namespace game::orders {
class SubTaskData;
}

// What is most worth doing on the main board, in the light of the open orders.
namespace game::merge::GameHelper {

// Whether one of the generators spawns the item, or a lower level of it.
bool CanSpawnersCreateItem(const std::vector<Ref<board::SpawnerSettings>>& spawnerSettings,
                           Ref<ItemSettings> itemSettings);
bool CanSpawnersCreateItem(const std::vector<Ref<board::Spawner>>& spawners, Ref<ItemSettings> itemSettings);

// ---- Merging

// With `force`, also a pair that brings no order closer will do.
bool IsMergeAvailable(bool force);
// The weightiest pair; empty when nothing can be merged.
ItemList GetPairItemsToMerge();
// Negative for a pair that an order is waiting to take.
int GetWeightPairItems(const ItemList& pair);
int GetWeightPairItemsByTask(const ItemList& pair);
// 100 one level below the requested item, 50 two below, 33 three below and so on; 0 for anything else. A generator
// weighs as much as its best product.
int CalculateWeightPairItemsByTask(const orders::SubTaskData& subTask, Ref<ItemSettings> itemSettings);
int CalculateWeightPairItemsByTask(const orders::SubTaskData& subTask, const board::SpawnerSettings& spawner);

// ---- Spawning

bool IsSpawnAvailable();
// The working generator that serves the most requests.
Ref<board::Spawner> GetNeedSpawner();
// How many unmatched requests it serves, counted for each row of its table; negative under a web or in a box.
int GetWidthSpawner(Ref<board::Spawner> spawner);

}  // namespace game::merge::GameHelper
