#pragma once

#include <vector>

#include "game/prelude.h"

namespace game::board {
class Item;
class Spawner;
}  // namespace game::board

// The move that the order hint shows. It is plainer than the advice of `merge::GameHelper`: only a chain that an order
// asks for counts, so a beginner is never sent to merge generators. Of equal choices, the first on the board wins.
namespace game::tutorial::OrderAdvice {

using Pair = std::vector<Ref<board::Item>>;

// With `force`, also a pair that brings no order closer will do.
bool IsMergeAvailable(bool force);
// Empty when nothing can be merged.
Pair GetPairItemsToMerge();
// Negative for a pair that an order is waiting to take.
float GetWeightPairItems(const Pair& pair);
// 100 one level below a requested item, 50 two below, 33 three below and so on.
float GetWeightPairItemsByTask(const Pair& pair);

bool IsSpawnAvailable();
Ref<board::Spawner> GetNeedSpawner();
// How many unmatched requests it serves, counted for each row of its table; negative under a web or in a box.
float GetWidthSpawner(Ref<board::Spawner> spawner);

}  // namespace game::tutorial::OrderAdvice
