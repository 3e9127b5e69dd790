#pragma once

#include "game/merge/chain_items.h"
#include "game/orders/data/person_settings.h"
#include "game/orders/generation/difficulty_pool.h"
#include "game/orders/generation/i_task_world.h"
#include "game/orders/generation/task_history.h"

namespace game::orders {

class SpecialTaskSettings;

// Decides when new orders come, and makes them: the running activities' own, the scripted ones that are due, and then
// generated ones. A generated order is shaped by what the player can obtain, who is free to ask, what the open and the
// recent orders ask for and, on a crowded board, what lies there already.
//
// The orders controller owns one, saves its pool, and adds every completed order to its history.
class TaskGenerator : public Object {
 public:
  // A chip that has lain through so many new orders, and is too dear for any of them, is asked for outright.
  static constexpr int OldItemLiveTimeForForceTask = 12;

  explicit TaskGenerator(std::unique_ptr<ITaskWorld> world) : _world(std::move(world)) {}

  // One creation pass. What it cannot make now is tried again by the next.
  void TryCreateNewTask(bool smoothly, bool needShow);
  void TryCreateAcademyTask(bool needShow, bool smoothly);
  void TryCreateJumpingContestTournamentTask(bool needShow, bool smoothly);

  // The available persons who have no order, or only a finished one whose view their next order would take over.
  PersonList GetFreePersonSettingsForTask(bool filterByAvailableItems) const;
  bool IsFieldCrowded() const { return _isFieldCrowded; }

  DifficultyPool& Pool() { return _pool; }
  TaskHistory& History() { return _history; }

 private:
  using Items = board::ItemSettingsList;
  using Task = std::shared_ptr<TaskData>;

  TaskList GetOpenTasks() const;
  int CountUnfinishedTasks(bool withActivities) const;
  bool IsPersonFree(std::string_view personName) const;
  bool CheckFreePersonByNameForSpecialTask(std::string_view personName) const;
  static bool CheckContainsPersonName(const PersonList& persons, std::string_view name);
  static PersonList FilterPersonsByItemSettings(PersonList persons, const Items& items);
  static Items FilterItemsSettingsByPersonSettings(Items items, const PersonSettings& person);

  bool CheckAvailableCreateNewTasks() const;
  void CheckIfFieldIsFull();
  bool CheckHaveBlockedCreationNewTasks() const;
  bool CheckTaskDataAvailable(bool isSpecialTask, const TaskList& tasks, const TaskData& candidate) const;
  void MarkTaskOld();

  void TryCreateActivityTask(TypeTask kind, bool needShow, bool smoothly);
  void TryCreateSpecialTask(bool needShow, bool smoothly);
  void TryCreateSpecialTask(const SpecialTaskSettings& settings, bool needShow, bool smoothly);

  void TryCreateSimpleTask(bool needShow, bool smoothly);
  Task TryCreateSimpleTaskData();
  Task TryCreateTaskDataFor(const PersonSettings& person, const Items& candidates, const DifficultyTaskSettings& entry);
  void ReplaceItemsWithItemsFromField(TaskData& task);
  std::vector<merge::ChainItems> BuildChains(const Items& items, const DifficultyTaskSettings& entry);
  bool IsHasTaskHigherDifficulty(int difficulty) const;

  Task TryCreateOldItemTaskData() const;
  Ref<board::ItemSettings> GetOldItemSettingsForForceTask() const;

  std::unique_ptr<ITaskWorld> _world;
  DifficultyPool _pool;
  TaskHistory _history;
  bool _isFieldCrowded = false;
};

}  // namespace game::orders
