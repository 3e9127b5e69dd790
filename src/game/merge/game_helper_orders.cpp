/*
 * Weighs a candidate order against a given list of orders, and draws the reward for an order. The
 * checks count the list's requests by item, group or family, compare the counts with limits and
 * change nothing. A reward goes from a difficulty to that difficulty's table, through one weighted
 * draw, to a serialized item. The tables, and the star cap of later levels, come from the
 * configuration of the player's current location, so the same call can answer differently after a
 * move.
 */
#include "game/merge/game_helper_orders.h"

#include "game/merge/merge_controller.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::merge::GameHelper {

namespace {

using orders::SubTaskData;
using orders::TaskData;
using orders::TaskList;
using orders::TaskReward;

constexpr int kMaxRequestsForOneItem = 2;
// The opening has a low cap of its own, to send the player off to build.
constexpr int kOpeningStarCap = 85;
constexpr int kFirstLevelAfterOpening = 104;
constexpr const char* kBasketStep = "take_03_basket";
constexpr std::string_view kBasket = "03_basket";

// The getter comes in as a member pointer, so one loop serves both the item and the group counts.
// Requests are counted, not orders: an order that names a key twice adds 2.
OrderedMap<std::string, int> CountRequests(const TaskList& tasks, const std::string& (SubTaskData::*key)() const) {
  OrderedMap<std::string, int> counts;
  for (const auto& task : tasks) {
    for (const auto& request : task->GetSubTasks()) ++counts[(*request.*key)()];
  }
  return counts;
}

int CountOf(const OrderedMap<std::string, int>& counts, const std::string& key) {
  const int* count = counts.Find(key);
  return count ? *count : 0;
}

// The threshold of a family goes before that of the group itself, which counts only for a group
// without a family. With a threshold of 20, level 19 gives 1 and level 20 gives 2.
int GetFamilyLimit(const std::string& groupName) {
  MergeController& catalogue = MergeController::Instance();
  const Ref<RelatedMergeSettings> family = catalogue.GetRelatedMergeSettings(groupName);
  const int threshold = family ? family->GetMaxUserLevelAfterWhichTwoTasksAvailable()
                               : catalogue.GetMergeGroup(groupName)->GetUserLevelAfterWhichTwoTasksAvailable();
  return Player().userLevel >= threshold ? 2 : 1;
}

Ref<orders::ConfigurationTaskSettings> CurrentConfiguration() {
  return orders::TasksSettings::Instance().GetConfigurationTaskSetting(Player().GetCurrentLocationId());
}

}  // namespace

bool CheckTaskDuplication(const TaskList& tasks, const TaskData& target) {
  return std::ranges::any_of(tasks, [&](const auto& task) { return task->IsEqualsSubTasks(target); });
}

bool CheckTaskLotOfRepetitionsItem(const TaskList& tasks, const TaskData& target) {
  const OrderedMap<std::string, int> counts = GetFrequencyUseItem(tasks);
  return std::ranges::any_of(target.GetSubTasks(), [&](const auto& request) {
    // Only the given list is counted, not the target's own requests: an item with 1 request there
    // still passes, one with 2 does not.
    return CountOf(counts, request->GetItemName()) >= kMaxRequestsForOneItem;
  });
}

bool CheckExcessItemsOneGroup(const TaskList& tasks, const TaskData& target) {
  const MergeController& catalogue = MergeController::Instance();
  OrderedMap<std::string, int> families;
  // Each family of the target starts at 1, however many of the target's requests share it.
  for (const auto& request : target.GetSubTasks()) families[catalogue.GetFamilyKey(request->GetGroupName())] = 1;
  for (const auto& task : tasks) {
    for (const auto& request : task->GetSubTasks()) {
      int* count = families.Find(catalogue.GetFamilyKey(request->GetGroupName()));
      // The count goes up before it is compared, so it includes the target's 1. With a limit of 1
      // the first matching request makes 2 and fails the order; with a limit of 2 it takes a
      // second one, which makes 3. Families that the target does not use are not found and are
      // passed over.
      if (count && ++*count > GetFamilyLimit(request->GetGroupName())) return true;
    }
  }
  return false;
}

OrderedMap<std::string, int> GetFrequencyUseItem(const TaskList& tasksData) {
  return CountRequests(tasksData, &SubTaskData::GetItemName);
}

OrderedMap<std::string, int> GetFrequencyUseGroup(const TaskList& tasksData) {
  return CountRequests(tasksData, &SubTaskData::GetGroupName);
}

int GetWeightChainItems(const TaskList& tasks, const ChainItems& chain) {
  const OrderedMap<std::string, int> counts = GetFrequencyUseGroup(tasks);
  int weight = 0;
  // A group is added once for each item of the set that belongs to it, so two items of a group
  // with 3 requests weigh 6.
  for (const Ref<ItemSettings>& item : chain.items) weight += CountOf(counts, item->GetGroupName());
  return weight;
}

std::optional<orders::DifficultyTaskSettings> GetDifficultyTaskSettings(int difficulty) {
  const auto configuration = CurrentConfiguration();
  return configuration ? configuration->GetDifficultyTask(difficulty) : std::nullopt;
}

std::vector<orders::RewardData> GetRewards(int difficultyTask) {
  const auto entry = GetDifficultyTaskSettings(difficultyTask);
  const std::optional<TaskReward> pick = entry ? TryCreateTaskRewards(entry->rewards) : std::nullopt;
  // No configuration, no entry for the difficulty, no row that can be drawn and a drawn row
  // without an item all end in the same empty list.
  if (!pick || !pick->ItemSettings) return {};
  return {CreateRewardItem(pick->ItemSettings)};
}

std::optional<TaskReward> TryCreateTaskRewards(const std::vector<TaskReward>& taskReward) {
  const bool isAnyItemAllowed = App().TutorialController().CheckIfPassedTutorialStep(kBasketStep);
  std::vector<TaskReward> eligible;
  int divisor = 0;
  for (const TaskReward& row : taskReward) {
    // Rows without an item stay in the draw before the tutorial step too, so a draw of nothing
    // remains possible then.
    const bool isAllowed = isAnyItemAllowed || !row.ItemSettings || row.ItemSettings->GetItemName() == kBasket;
    if (!isAllowed || row.Probability <= 0) continue;
    eligible.push_back(row);
    divisor = shell::CommonFunctions::GCD(divisor, row.Probability);
  }
  if (eligible.empty()) return std::nullopt;

  // Weights become copies in the bag, and dividing by the common divisor keeps it short without
  // changing the odds: 50, 30 and 20 share 10, which gives 5, 3 and 2 copies.
  std::vector<TaskReward> bag;
  // Every eligible row weighs more than 0, and so does their greatest common divisor.
  // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
  for (const TaskReward& row : eligible) shell::ListExtensions::AddRepeated(bag, row, row.Probability / divisor);
  return shell::ListExtensions::RandomItem(bag);
}

orders::RewardData CreateRewardItem(Ref<ItemSettings> itemSettings) {
  orders::RewardData reward;
  reward.SetTypeReward(orders::RewardData::kItem);
  reward.SetContent(itemSettings->Serialize());
  return reward;
}

bool CheckIfCollectedMaxCountStar() {
  // Below level 104 the location's configuration is not consulted. From 104 on, a location without
  // one has no cap.
  if (Player().userLevel < kFirstLevelAfterOpening) return Player().countStar >= kOpeningStarCap;
  const auto configuration = CurrentConfiguration();
  return configuration && Player().countStar >= configuration->GetMaxCountCollectedStar();
}

}  // namespace game::merge::GameHelper
