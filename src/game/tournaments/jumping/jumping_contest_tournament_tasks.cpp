/*
 * Makes, stores and hands out the orders of a jumping contest run, kept in _tasks in stage order.
 * GenerateTasks asks TryCreateTask for one order per stage, and TryCreateTask walks the item
 * combinations that RankCombinations has sorted by weight. SaveTasks writes the result to the main
 * game field as text, and LoadTasks rebuilds _tasks from it. GetCurrentTaskData looks up the order
 * by currentStage, so the list has to be generated or loaded before it is asked for.
 */
#include "game/tournaments/jumping/jumping_contest_tournament.h"

#include <algorithm>
#include <map>

#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/tournaments/jumping/jumping_contest_tournament_settings.h"

namespace game::tournaments {
namespace {

namespace GameHelper = merge::GameHelper;
using orders::TaskData;
using orders::TaskList;

bool CheckTaskDataAvailable(const TaskList& tasks, const TaskData& task) {
  return !GameHelper::CheckTaskDuplication(tasks, task) && !GameHelper::CheckTaskLotOfRepetitionsItem(tasks, task);
}

// What an order of the difficulty could ask for. First come the groups that the run uses least; ties are shuffled.
std::vector<merge::ChainItems> RankCombinations(board::ItemSettingsList items, int difficulty, const TaskList& tasks) {
  const std::optional<orders::DifficultyTaskSettings> bounds = GameHelper::GetDifficultyTaskSettings(difficulty);
  // A difficulty without settings gives no combinations, so TryCreateTask returns null and
  // GenerateTasks reports the gap.
  if (!bounds) return {};
  items = GameHelper::FilterItemsSettingsByMinCost(std::move(items), bounds->minCostItem);
  items = GameHelper::FilterItemsSettingsByMaxCost(std::move(items), bounds->maxCostItem);
  std::vector<merge::ChainItems> combinations =
      GameHelper::BuildChainItems(GameHelper::GroupByMergeGroup(items), bounds->minCountStar, bounds->maxCountStar,
                                  orders::TasksSettings::MaxCountItemInTaskTask);
  shell::ListExtensions::Shuffle(combinations);

  // There can be thousands, so each is weighed only once.
  std::multimap<int, merge::ChainItems> byWeight;
  for (merge::ChainItems& combination : combinations) {
    const int weight = GameHelper::GetWeightChainItems(tasks, combination);
    // A multimap keeps equal keys in the order of insertion, so the shuffle above still decides
    // between combinations of the same weight.
    byWeight.emplace(weight, std::move(combination));
  }
  combinations.clear();
  for (auto& [weight, combination] : byWeight) combinations.push_back(std::move(combination));
  return combinations;
}

std::shared_ptr<TaskData> TryCreateTask(const board::ItemSettingsList& items, int difficulty, const TaskList& tasks,
                                        bool mayRepeat) {
  for (const merge::ChainItems& combination : RankCombinations(items, difficulty, tasks)) {
    auto task = std::make_shared<TaskData>();
    task->SetTypeTasks(orders::TypeTask::JumpingContest);
    task->SetDifficulty(difficulty);
    task->AddSubTasks(combination.items);
    // The first combination that passes wins. With mayRepeat that is simply the front of the
    // ranking, so null is then returned only if there are no combinations at all.
    if (mayRepeat || CheckTaskDataAvailable(tasks, *task)) return task;
  }
  return nullptr;
}

}  // namespace

void JumpingContestTournament::LoadTasks() {
  _tasks.clear();
  for (const std::string& text : Player().GetMainGameField().GetJumpingContestTournamentTasksData()) {
    const std::shared_ptr<TaskData> task = TaskData::Deserialize(text);
    // A text that can't be read is reported and skipped, so the orders behind it move up by one
    // stage.
    task ? _tasks.push_back(task) : Assert("Assert!");
  }
}

void JumpingContestTournament::SaveTasks() const {
  std::vector<std::string> texts;
  for (const std::shared_ptr<TaskData>& task : _tasks) texts.push_back(task->Serialize());
  Player().GetMainGameField().SetJumpingContestTournamentTaskData(std::move(texts));
  Player().GetMainGameField().Save(true);
}

// What the first pass leaves out is made up at the end of the list, from the first stage on and with repeats allowed.
void JumpingContestTournament::GenerateTasks() {
  _tasks.clear();
  const board::ItemSettingsList items = GameHelper::GetAvailableItemsForTasks();
  if (items.empty()) return Assert("Assert!");

  // With five stages, if stage 3 finds nothing in the first pass, four orders are in the list and
  // that of stage 4 now stands third. The second pass starts again at stage 1, adds one order of
  // that difficulty as the fifth, and stops because the list is full.
  for (const bool mayRepeat : {false, true}) {
    for (int stage = 1; stage <= GetMaxStage() && std::ssize(_tasks) < GetMaxStage(); ++stage) {
      const int difficulty = GetJumpingContestTournamentSettings().GetDifficultyOfTasksByStage(stage);
      const std::shared_ptr<TaskData> task = TryCreateTask(items, difficulty, _tasks, mayRepeat);
      task ? _tasks.push_back(task) : Assert(fmt::format("difficulty {0}", difficulty));
    }
  }
  SaveTasks();
}

std::shared_ptr<TaskData> JumpingContestTournament::GetCurrentTaskData() const {
  const int count = static_cast<int>(_tasks.size());
  if (currentStage < 1 || currentStage > count) Assert("Assert!");
  // Stages count from 1 and the list from 0. With five orders, stage 0 gives the first and stage 7
  // the fifth, both after an assert. The empty list must be ruled out first, because clamp needs
  // an upper bound that isn't below the lower one.
  return count == 0 ? nullptr : _tasks[std::clamp(currentStage, 1, count) - 1];
}

void JumpingContestTournament::RemoveTask() {
  _tasks.clear();
  // Clearing the list doesn't touch the order strip, so an order of this type is completed there
  // by force.
  Strip().TasksController()->ForceCompleteTaskItemByType({orders::TypeTask::JumpingContest});
  SaveTournaments();
}

}  // namespace game::tournaments
