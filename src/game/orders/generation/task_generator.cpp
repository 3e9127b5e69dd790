/*
 * Runs a creation pass over the strip, which it reads and changes only through the world. Activity
 * orders come first and ignore the limits on ordinary ones. Then, if few enough ordinary orders
 * are left, the crowding state is updated, due scripts are tried, and generated orders follow
 * unless an older open order blocks them. The steps read the strip anew, so orders shown earlier
 * in the pass count in the later checks.
 */
#include "game/orders/generation/task_generator.h"

#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::orders {

namespace {

namespace GameHelper = merge::GameHelper;

// The strip is not topped up one by one: it shrinks to this many ordinary orders, and is then filled.
constexpr int kRefillAtCountTask = 3;

// The board becomes crowded above one fullness, and stays so until it is below another.
struct CrowdingBounds {
  // Must be greater than leave. Between the two the crowding state keeps its last value, so it
  // does not flicker around a single threshold.
  float enter;
  float leave;
};
constexpr CrowdingBounds kEarlyCrowding{0.85f, 0.65f};
constexpr CrowdingBounds kLateCrowding{0.90f, 0.75f};
constexpr int kFirstLateLocation = 5;

// Activity orders are left out of the limits and of the search for hard orders.
bool IsOrdinary(const TaskData& task) {
  return task.GetTypeTask() == TypeTask::Default || task.GetTypeTask() == TypeTask::Special;
}

void LogSpecial(const std::string& message) {
  TasksController::Log("[TryCreateSpecialTask] " + message);
}

}  // namespace

// The two flags stand in the opposite order in the helpers below. Both are bool, so a mix-up would
// go unnoticed.
void TaskGenerator::TryCreateNewTask(bool smoothly, bool needShow) {
  TryCreateAcademyTask(needShow, smoothly);
  TryCreateJumpingContestTournamentTask(needShow, smoothly);
  if (!CheckAvailableCreateNewTasks()) return;
  CheckIfFieldIsFull();
  TryCreateSpecialTask(needShow, smoothly);
  if (!CheckHaveBlockedCreationNewTasks()) TryCreateSimpleTask(needShow, smoothly);
  // Has to come last: the block check skips orders marked as new, so lifting the mark is what lets
  // a blocking order take effect from the next pass.
  MarkTaskOld();
}

bool TaskGenerator::CheckAvailableCreateNewTasks() const {
  // Four unfinished ordinary orders stop the pass here, while three let it go on.
  if (CountUnfinishedTasks(false) > kRefillAtCountTask) return false;
  // Having collected the maximum of stars stops new orders, except when the last location is
  // complete.
  return !GameHelper::CheckIfCollectedMaxCountStar() || Player().IsLastLocationComplete();
}

void TaskGenerator::CheckIfFieldIsFull() {
  const CrowdingBounds bounds = Player().GetCurrentLocationId() < kFirstLateLocation ? kEarlyCrowding : kLateCrowding;
  const float fullness = _world->GetBoardFullness();
  // In an early location a fullness of 0.9 sets the state, 0.7 leaves it as it was, and 0.6 clears
  // it. A value exactly on a bound changes nothing.
  if (fullness > bounds.enter) _isFieldCrowded = true;
  if (fullness < bounds.leave) _isFieldCrowded = false;
}

// A blocking order does not block the pass that made it.
bool TaskGenerator::CheckHaveBlockedCreationNewTasks() const {
  return std::ranges::any_of(
      GetOpenTasks(), [](const Task& task) { return task->GetCreationNewTasksIsBlocked() && !task->GetNewTask(); });
}

bool TaskGenerator::CheckTaskDataAvailable(bool isSpecialTask, const TaskList& tasks, const TaskData& candidate) const {
  // Only generated orders are held against the history, so a script may ask again for what was
  // recently completed. The checks against the given orders apply to both.
  if (!isSpecialTask && _history.CheckContainsInHistory(candidate)) return false;
  return !GameHelper::CheckExcessItemsOneGroup(tasks, candidate) &&
         !GameHelper::CheckTaskDuplication(tasks, candidate) &&
         !GameHelper::CheckTaskLotOfRepetitionsItem(tasks, candidate);
}

void TaskGenerator::MarkTaskOld() {
  for (const Task& task : _world->GetAllTasks()) task->SetNewTask(false);
}

// ---- The activities' orders

void TaskGenerator::TryCreateAcademyTask(bool needShow, bool smoothly) {
  TryCreateActivityTask(TypeTask::Academy, needShow, smoothly);
}

void TaskGenerator::TryCreateJumpingContestTournamentTask(bool needShow, bool smoothly) {
  TryCreateActivityTask(TypeTask::JumpingContest, needShow, smoothly);
}

void TaskGenerator::TryCreateActivityTask(TypeTask kind, bool needShow, bool smoothly) {
  // One open order for each activity. An order whose completion has started is no longer open, so
  // the next may come while it is still on the strip.
  if (std::ranges::any_of(GetOpenTasks(), [&](const Task& open) { return open->GetTypeTask() == kind; })) return;
  const Task task = _world->GetActivityTask(kind);
  if (!task) return;
  // The activity has already fixed the requests, so the persons are not filtered by items.
  PersonList persons = GetFreePersonSettingsForTask(false);
  if (persons.empty()) return;

  shell::ListExtensions::Shuffle(persons);
  // An activity keeps its person from order to order while that person is free and available.
  // Otherwise the front of the shuffled list takes over and is remembered.
  if (!CheckContainsPersonName(persons, _world->GetActivityPerson(kind))) {
    _world->SetActivityPerson(kind, persons.front()->GetPersonName());
  }
  task->SetPersonName(_world->GetActivityPerson(kind));
  _world->ShowNewTask(task, needShow, smoothly);
}

// ---- Scripted orders

void TaskGenerator::TryCreateSpecialTask(bool needShow, bool smoothly) {
  const std::vector<Ref<SpecialTaskSettings>> available = TasksSettings::Instance().GetAvailableSpecialTasks();
  LogSpecial(fmt::format("кол-во доступных заданий {0}", available.size()));
  for (const Ref<SpecialTaskSettings>& settings : available) {
    // Counted again before each script, since the one before may have taken a place. With three
    // unfinished ordinary orders two scripts fit, and the rest wait for a later pass.
    if (CountUnfinishedTasks(false) >= TasksSettings::MaxCountTask) return;
    TryCreateSpecialTask(*settings, needShow, smoothly);
  }
}

void TaskGenerator::TryCreateSpecialTask(const SpecialTaskSettings& settings, bool needShow, bool smoothly) {
  const std::string& name = settings.GetTaskName();
  const Task task = settings.GetTaskData();
  // The script's order is rated by the current location's ranges, so it counts in
  // IsHasTaskHigherDifficulty just as a generated one does.
  task->SetDifficulty(CalculateDifficultyTask(*task, TasksSettings::Instance().GetCurrentDifficultyTasks()));
  // A refusal here or below returns before OnCreate, so the script is tried again by a later pass
  // if it is still available then.
  if (!CheckFreePersonByNameForSpecialTask(task->GetPersonName())) {
    return LogSpecial("не удалось создать задание " + name + " потому-что персонаж " + task->GetPersonName() +
                      " занят");
  }
  if (!CheckTaskDataAvailable(true, _world->GetAllTasks(), *task)) {
    return LogSpecial("не удалось создать задание " + name + " потому что предметы дублируются или часто используются");
  }

  const std::optional<TaskReward> reward = GameHelper::TryCreateTaskRewards(settings.GetRewards());
  // The order is shown even when no reward item could be made. The result may be absent altogether
  // or present without an item, so both are checked.
  if (reward && reward->ItemSettings) task->AddReward(GameHelper::CreateRewardItem(reward->ItemSettings));
  _world->ShowNewTask(task, needShow, smoothly);
  Analytics().CustomEvent("create_special_task_" + name);
  LogSpecial("задание " + name + " создано");
  // Reached only after the order has been shown, so a refused script is never reported as created.
  settings.OnCreate();
}

// ---- The orders on the strip

TaskList TaskGenerator::GetOpenTasks() const {
  TaskList tasks = _world->GetAllTasks();
  std::erase_if(tasks, [](const Task& task) { return !task->IsOpen(); });
  return tasks;
}

// Wider than the open orders: one whose completion has started still counts until it is finished,
// so its place is not filled too early.
int TaskGenerator::CountUnfinishedTasks(bool withActivities) const {
  return static_cast<int>(std::ranges::count_if(_world->GetAllTasks(), [&](const Task& task) {
    return !task->GetWillBeRemove() && (withActivities || IsOrdinary(*task));
  }));
}

bool TaskGenerator::IsHasTaskHigherDifficulty(int difficulty) const {
  // An equal difficulty is enough: asked about 3, an open order of 3 gives true.
  return std::ranges::any_of(
      GetOpenTasks(), [&](const Task& task) { return IsOrdinary(*task) && task->GetDifficulty() >= difficulty; });
}

// ---- Persons

PersonList TaskGenerator::GetFreePersonSettingsForTask(bool filterByAvailableItems) const {
  PersonList persons = TasksSettings::Instance().GetAvailablePersonSettings();
  std::erase_if(persons, [this](const Ref<PersonSettings>& person) { return !IsPersonFree(person->GetPersonName()); });
  // With the filter on, a person remains if at least one obtainable item suits them.
  return filterByAvailableItems ? FilterPersonsByItemSettings(persons, _world->GetObtainableItems()) : persons;
}

bool TaskGenerator::IsPersonFree(std::string_view personName) const {
  return std::ranges::none_of(_world->GetAllTasks(), [&](const Task& task) {
    // A finished order whose view is not yet leaving can hand that view to the same person's next
    // order. Once the view is leaving, the person stays taken until the order is gone from the
    // strip.
    const bool isReusable = task->GetWillBeRemove() && !task->GetRemoveNow();
    return task->GetPersonName() == personName && !isReusable;
  });
}

// A script may call on somebody who does not place ordinary orders yet.
bool TaskGenerator::CheckFreePersonByNameForSpecialTask(std::string_view personName) const {
  // Searches all persons, not just the available ones. An unknown name gives null and so counts as
  // not free.
  return TasksSettings::Instance().GetPersonsSettingsByPersonName(personName) && IsPersonFree(personName);
}

bool TaskGenerator::CheckContainsPersonName(const PersonList& persons, std::string_view name) {
  return std::ranges::any_of(persons,
                             [&](const Ref<PersonSettings>& person) { return person->GetPersonName() == name; });
}

// The list is passed by value, so the caller's own stays as it was. With no items at all nobody
// remains.
PersonList TaskGenerator::FilterPersonsByItemSettings(PersonList persons, const Items& items) {
  std::erase_if(persons, [&](const Ref<PersonSettings>& person) {
    return std::ranges::none_of(items,
                                [&](const auto& item) { return person->IsCompatibleWith(item->GetGroupName()); });
  });
  return persons;
}

// The counterpart for one chosen person: keeps the items whose group suits them, in their order,
// and may leave none.
TaskGenerator::Items TaskGenerator::FilterItemsSettingsByPersonSettings(Items items, const PersonSettings& person) {
  std::erase_if(items, [&](const auto& item) { return !person.IsCompatibleWith(item->GetGroupName()); });
  return items;
}

}  // namespace game::orders
