#pragma once

#include "game/board/settings/spawning_item_settings.h"
#include "game/merge/chain_items.h"
#include "game/merge/game_helper.h"
#include "game/orders/data/configuration_task_settings.h"
#include "game/orders/data/task_data.h"

// What orders are put together from, by the order generator and by the activities and sales that make lists of their
// own.
namespace game::merge::GameHelper {

// ---- What may be asked for

// What the generators on the main board and in the storage can yield, and all that merges from it, each once. What
// lies behind a further generator counts only once the player has had that generator.
ItemSettingsList GetAvailableItemsForTasks();
ItemSettingsList GetAvailableItemsForTasks(const std::vector<Ref<board::SpawningItemSettings>>& generators);
// For one generator, with repeats.
ItemSettingsList GetAvailableItemsForTasks(Ref<board::SpawningItemSettings> spawningItemSettings);
// The chips on the main board that can be dragged, each once.
ItemSettingsList GetAvailableItemsForTasksInGameField();

ItemSettingsList FilterItemsSettingsByMinCost(ItemSettingsList itemSettings, int min);
ItemSettingsList FilterItemsSettingsByMaxCost(ItemSettingsList itemSettings, int maxCost);

// Every set within the bounds, once, depth first: a set comes before those that extend it. `groupItems` is what
// `GroupByMergeGroup` gives. The work grows with the power of the length, so keep that at 2 or 3.
std::vector<ChainItems> BuildChainItems(const OrderedMap<std::string, ItemSettingsList>& groupItems, int minCostChain,
                                        int maxCostChain, int maxLengthChain, const ChainMeasures& measures = {});

// ---- How an order fits among others

bool CheckTaskDuplication(const orders::TaskList& tasks, const orders::TaskData& target);
// One of its items is asked for twice already.
bool CheckTaskLotOfRepetitionsItem(const orders::TaskList& tasks, const orders::TaskData& target);
// A family may be in one order or, from the level that it names, in two.
bool CheckExcessItemsOneGroup(const orders::TaskList& tasks, const orders::TaskData& target);

// How many requests name each item, and each group.
OrderedMap<std::string, int> GetFrequencyUseItem(const orders::TaskList& tasksData);
OrderedMap<std::string, int> GetFrequencyUseGroup(const orders::TaskList& tasksData);
// How many of the orders' requests are for the groups of the set.
int GetWeightChainItems(const orders::TaskList& tasks, const ChainItems& chain);

// ---- Difficulty, rewards and the star cap, in the player's location

std::optional<orders::DifficultyTaskSettings> GetDifficultyTaskSettings(int difficulty);
// One draw from the difficulty's table: an item, or nothing.
std::vector<orders::RewardData> GetRewards(int difficultyTask);
// Until the tutorial has handed over the basket, that is the only item that can be drawn.
std::optional<orders::TaskReward> TryCreateTaskRewards(const std::vector<orders::TaskReward>& taskReward);
orders::RewardData CreateRewardItem(Ref<ItemSettings> itemSettings);
// New orders wait until the player has built something.
bool CheckIfCollectedMaxCountStar();

}  // namespace game::merge::GameHelper
