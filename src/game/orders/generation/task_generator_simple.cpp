/*
 * Fills the free order slots by turning difficulty cards from a pool into orders for free persons.
 * TryCreateSimpleTask drives it: an order comes from a long-lying item if one is due, otherwise
 * from a drawn card, whose price range filters the obtainable items before they are split into
 * chains and ranked. The first chain that passes CheckTaskDataAvailable becomes the order. On a
 * crowded field its items may then be swapped for ones lying on the board. The order has its
 * reward and final items before the world shows it.
 */
#include "game/orders/generation/task_generator.h"

#include "game/merge/game_helper_orders.h"
#include "game/merge/graf.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::orders {

namespace {

namespace GameHelper = merge::GameHelper;
using board::ItemSettings;
using board::ItemSettingsList;
using merge::ChainItems;
using merge::MergeController;
using shell::ListExtensions::Contains;
using shell::ListExtensions::Shuffle;

// Each attempt uses up a card of the pool. One that finds no item of its price costs double.
constexpr int kAttemptBudget = 10;
constexpr int kCostOfEmptyAttempt = 2;

int GetMaxLenghtChainTask() {
  return Player().IsHaveFlag("enable_tripple_task") ? TasksSettings::MaxCountItemInTaskTask : 2;
}

// Takes a pointer to a field, so one loop serves both maxima below. The result starts at 0 and
// stays there when the location has no entries, which GetOldItemSettingsForForceTask takes as a
// reason to give up.
int LargestInLocation(int DifficultyTaskSettings::*field) {
  int largest = 0;
  for (const auto& entry : TasksSettings::Instance().GetCurrentDifficultyTasks())
    largest = std::max(largest, entry.*field);
  return largest;
}

int GetMaxDifficultyTask() {
  return LargestInLocation(&DifficultyTaskSettings::difficulty);
}

int GetMaxCostItemForTasks() {
  return LargestInLocation(&DifficultyTaskSettings::maxCostItem);
}

ItemSettingsList FilterByCost(const ItemSettingsList& items, const DifficultyTaskSettings& entry) {
  return GameHelper::FilterItemsSettingsByMaxCost(GameHelper::FilterItemsSettingsByMinCost(items, entry.minCostItem),
                                                  entry.maxCostItem);
}

// Leaves the reward out: TryCreateSimpleTask adds it later, and trial orders that are built only
// to be checked need none.
std::shared_ptr<TaskData> MakeTask(const PersonSettings& person, int difficulty, const ItemSettingsList& items) {
  auto task = std::make_shared<TaskData>();
  task->SetPersonName(person.GetPersonName());
  task->SetDifficulty(difficulty);
  task->AddSubTasks(items);
  return task;
}

bool CheckHaveHigherMergeLevelSubTaskInActiveTasks(Ref<ItemSettings> item, const TaskList& openTasks) {
  MergeController& catalogue = MergeController::Instance();
  for (const auto& task : openTasks) {
    for (const auto& request : task->GetSubTasks()) {
      if (request->GetGroupName() != item->GetGroupName()) continue;
      if (catalogue.GetMergeLevel(request->GetGroupName(), request->GetItemName()) > catalogue.GetMergeLevel(item))
        return true;
    }
  }
  return false;
}

// Items that have lain about for long are the best to ask for, unless the player is merging them towards an open order.
int GetLiveTimePriorityForTaskChain(const ChainItems& chain, const TaskList& openTasks, const ITaskWorld& world) {
  // Example: a chain with live time 100 whose first item has 60 and is needed at a higher level
  // drops to 40. Once the value is 0 or less nothing more is taken off, so it can end below zero
  // but sinks no further.
  int priority = chain.liveTime;
  for (const Ref<ItemSettings>& item : chain.items) {
    if (priority > 0 && CheckHaveHigherMergeLevelSubTaskInActiveTasks(item, openTasks))
      priority -= world.GetMaxLiveTime(item);
  }
  return priority;
}

bool CheckHaveActiveTaskItemInChildren(const merge::Node& node, const OrderedMap<std::string, int>& names,
                                       std::vector<std::string>& visited) {
  for (const merge::Edge& edge : node.GetChild()) {
    const merge::Node& child = *edge.GetNode();
    if (edge.GetNameEdge() != merge::Edge::kMergeLevel || Contains(visited, child.GetName())) continue;
    // Marked before descending, so a loop in the graph ends and a node reached by two routes is
    // searched once.
    visited.push_back(child.GetName());
    if (names.contains(child.GetName()) || CheckHaveActiveTaskItemInChildren(child, names, visited)) return true;
  }
  return false;
}

// The item is asked for, or leads to something that is.
bool CheckItemOnPathToActiveTask(Ref<ItemSettings> item, const TaskList& openTasks) {
  const OrderedMap<std::string, int> names = GameHelper::GetFrequencyUseItem(openTasks);
  if (names.contains(item->GetItemName())) return true;
  const auto node = MergeController::Instance().Graf().GetNodeByItemName(item->GetItemName());
  std::vector<std::string> visited;
  return node && CheckHaveActiveTaskItemInChildren(*node, names, visited);
}

}  // namespace

void TaskGenerator::TryCreateSimpleTask(bool needShow, bool smoothly) {
  const int room = TasksSettings::MaxCountTask - CountUnfinishedTasks(true);
  // Free persons are asked for anew on each pass, because the order just shown may have taken one.
  for (int made = 0; made < room && !GetFreePersonSettingsForTask(true).empty(); ++made) {
    const Task task = TryCreateSimpleTaskData();
    if (!task) return;
    // Depends on the difficulty alone, which the swap below leaves as it is, so the reward still
    // fits afterwards.
    task->AddReward(GameHelper::GetRewards(task->GetDifficulty()));
    if (_isFieldCrowded && task->GetDifficulty() < TasksSettings::MaxDifficultTask)
      ReplaceItemsWithItemsFromField(*task);
    _world->ShowNewTask(task, needShow, smoothly);
  }
}

TaskGenerator::Task TaskGenerator::TryCreateSimpleTaskData() {
  // Goes first and draws no card, so the pool is untouched when a long-lying item gives the order.
  if (Task task = TryCreateOldItemTaskData()) return task;
  const Items items = _world->GetObtainableItems();
  if (items.empty()) return nullptr;
  PersonList persons = FilterPersonsByItemSettings(GetFreePersonSettingsForTask(false), items);
  Shuffle(persons);

  // A budget of exactly 0 still allows a pass. Cards that find items but no order cost 1 and give
  // 11 passes; cards that find no items cost 2 and give 6 (at 10, 8, 6, 4, 2 and 0).
  for (int budget = kAttemptBudget; budget >= 0;) {
    const std::optional<int> difficulty =
        _pool.GetDifficultyTask(IsHasTaskHigherDifficulty(TasksSettings::MaxDifficultTask));
    if (!difficulty) return nullptr;
    // Removed before its outcome is known, so a card that leads nowhere is used up as well.
    _pool.RemoveDifficultyTaskSettings(*difficulty);

    // A card left over from the previous location may have no entry in this one.
    const std::optional<DifficultyTaskSettings> entry = GameHelper::GetDifficultyTaskSettings(*difficulty);
    const Items candidates = entry ? FilterByCost(items, *entry) : Items();
    budget -= candidates.empty() ? kCostOfEmptyAttempt : 1;
    // Also keeps a missing entry from being dereferenced below, since it yields no candidates.
    if (candidates.empty()) continue;
    for (const Ref<PersonSettings>& person : persons) {
      if (Task task = TryCreateTaskDataFor(*person, candidates, *entry)) return task;
    }
  }
  return nullptr;
}

TaskGenerator::Task TaskGenerator::TryCreateTaskDataFor(const PersonSettings& person, const Items& candidates,
                                                        const DifficultyTaskSettings& entry) {
  Items items = FilterItemsSettingsByPersonSettings(candidates, person);
  Shuffle(items);
  const TaskList openTasks = GetOpenTasks();
  const std::vector<ChainItems> chains = BuildChains(items, entry);

  // What was asked for least lately comes first, then what has waited longest; the builder's order breaks ties.
  std::vector<std::tuple<int, int, size_t>> ranking;
  ranking.reserve(chains.size());
  for (const ChainItems& chain : chains) {
    // Tuples compare from left to right and the smallest goes first, hence the minus on the
    // priority: (0, -50, 2) comes before (0, -20, 0), and both before (1, -90, 1). The size is
    // read before the element is added, so it equals the chain's index.
    ranking.emplace_back(chain.frequencyMeetingsInHistory, -GetLiveTimePriorityForTaskChain(chain, openTasks, *_world),
                         ranking.size());
  }
  std::ranges::stable_sort(ranking);
  for (const auto& [frequency, priority, index] : ranking) {
    Task task = MakeTask(person, entry.difficulty, chains[index].items);
    if (CheckTaskDataAvailable(false, openTasks, *task)) return task;
  }
  return nullptr;
}

// Frees cells by asking for as much as possible of what lies on the board.
void TaskGenerator::ReplaceItemsWithItemsFromField(TaskData& task) {
  const std::optional<DifficultyTaskSettings> entry = GameHelper::GetDifficultyTaskSettings(task.GetDifficulty());
  if (!entry) return;
  const PersonSettings& person = *TasksSettings::Instance().GetPersonsSettingsByPersonName(task.GetPersonName());
  Items onBoard;
  for (const ITaskWorld::LooseChip& chip : _world->GetLooseChips()) onBoard.push_back(chip.settings);

  std::vector<ChainItems> chains =
      BuildChains(FilterItemsSettingsByPersonSettings(FilterByCost(onBoard, *entry), person), *entry);
  // Dearest first, and among equal costs the chain with fewer items: cost 8 with 2 items, then
  // cost 8 with 3, then cost 5.
  std::ranges::stable_sort(chains, {},
                           [](const ChainItems& chain) { return std::pair(-chain.cost, chain.items.size()); });
  const TaskList tasks = _world->GetAllTasks();
  for (const ChainItems& chain : chains) {
    // Tried on a separate order, so the task keeps its old items when no chain passes.
    if (!CheckTaskDataAvailable(false, tasks, *MakeTask(person, entry->difficulty, chain.items))) continue;
    task.ClearSubTask();
    task.AddSubTasks(chain.items);
    return TasksController::Log("ReplaceItemsWithItemsFromField");
  }
}

std::vector<ChainItems> TaskGenerator::BuildChains(const Items& items, const DifficultyTaskSettings& entry) {
  const merge::ChainMeasures measures{{this, [this](Ref<ItemSettings> item) { return _world->GetMaxLiveTime(item); }},
                                      {this, [this](Ref<ItemSettings> item) {
                                         return _history.GetFrequencyMeetingsItemInHistory(item->GetItemName());
                                       }}};
  return GameHelper::BuildChainItems(GameHelper::GroupByMergeGroup(items), entry.minCountStar, entry.maxCountStar,
                                     GetMaxLenghtChainTask(), measures);
}

// Such an order is checked against neither the history nor the other orders.
TaskGenerator::Task TaskGenerator::TryCreateOldItemTaskData() const {
  const Ref<ItemSettings> item = GetOldItemSettingsForForceTask();
  if (!item) return nullptr;
  PersonList persons = FilterPersonsByItemSettings(GetFreePersonSettingsForTask(false), {item});
  if (persons.empty()) return nullptr;
  Shuffle(persons);
  return MakeTask(*persons.front(), GetMaxDifficultyTask(), {item});
}

Ref<ItemSettings> TaskGenerator::GetOldItemSettingsForForceTask() const {
  const int maxCost = GetMaxCostItemForTasks();
  if (maxCost <= 0) return nullptr;
  const TaskList openTasks = GetOpenTasks();
  // Starts one below the limit, so that a chip exactly at it gets past the <= test. From then on
  // only a longer-lying chip replaces the pick, and of two equals the first stays.
  ITaskWorld::LooseChip oldest{nullptr, OldItemLiveTimeForForceTask - 1};
  for (const ITaskWorld::LooseChip& chip : _world->GetLooseChips()) {
    if (chip.liveTime <= oldest.liveTime || chip.settings->GetCountStar() <= maxCost) continue;
    // The graph walk comes last, so it runs only for chips that would otherwise be picked.
    if (!CheckItemOnPathToActiveTask(chip.settings, openTasks)) oldest = chip;
  }
  return oldest.settings;
}

}  // namespace game::orders
