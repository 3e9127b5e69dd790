#pragma once

#include "game/prelude.h"

namespace game::board {
class Item;
class ItemSettings;
}  // namespace game::board

namespace game::orders {

class SortingItem;
class TaskData;
class TaskGenerator;
class TaskItem;
enum class TypeTask;

// The orders on the event strip. It owns a view and a slot for each, matches the main board's items against them after
// every change, keeps them sorted, relays the steps of a completion, and saves them.
//
// An order is open until its completion starts, completed from then on, finished once its bubble has closed, and
// leaving when no next order of the same person has taken over its view. In the queries, `skipCompleted` and
// `skipWillBeRemove` together select the open orders, and an empty list of kinds means every kind.
class TasksController : public Object {
 public:
  using Kinds = std::vector<TypeTask>;
  using SettingsList = std::vector<Ref<board::ItemSettings>>;
  using Views = std::vector<Ref<TaskItem>>;

  TasksController();
  ~TasksController() override;

  Event<> OnCreateNewTask;
  // A completion has come to its very end.
  Event<> OnRemoveTask;

  // The orders' developer log, written only when the game settings ask for it.
  static void Log(std::string_view message);

  void Init();
  bool WasInitialize() const { return _wasInitialize; }
  bool IsPlayNowTaskComplete() const { return _isPlayNowTaskComplete; }
  void PrepareForSave();
  bool AvailableSave() const { return _availablePrepareSave; }

  // ---- Making and removing orders

  // One creation pass: the activities' orders, then special ones, then generated ones.
  void TryCreateNewTask(bool smoothly, bool needShow);
  void TryCreateAcademyTask(bool needShow, bool smoothly);
  void TryCreateJumpingContestTournamentTask(bool needShow, bool smoothly);
  void CreateTaskItem(std::shared_ptr<TaskData> taskData, bool isNewTask, bool needShow, bool smoothly);
  void RemoveTaskItem(Ref<TaskItem> taskItem);
  // Ends the open orders of these kinds without pay.
  void ForceCompleteTaskItemByType(const Kinds& kinds);

  // ---- What running activities add to the orders

  void UpdateMergeActivitiesRewards();
  void UpdateTasksWidgets();

  // ---- Matching and sorting

  void UpdateCompletedAndSortingTaskItems(bool smoothly);
  void SortingTask(bool smoothly);

  // ---- The steps of a completion, as the order's view reports them

  void OnStartCompleteTask(Ref<TaskItem> taskItem);
  void OnFlyItemToTaskCompleted();
  void OnEndCompleteTask();

  // ---- Presentation

  // One after another. With no view to show or hide, `onComplete` never runs.
  void ShowTasks(bool smoothly, float time, float delay, Action onComplete = {});
  void HideTasks(bool smoothly, float time, float delay, Action onComplete = {});
  void FocusOnTaskByType(TypeTask kind, bool smoothly, float time, float delay, Action onComplete = {});
  // Scrolls to the first order that can be completed, unless one is in sight.
  void TryChangeNormalizedPosition(bool smoothly, float time, float delay, Action onComplete = {});
  void OnEnableScreen();
  void OnDisableScreen() { HideTasks(false, 0, 0); }
  void OnEndScroll();

  // ---- Queries

  Views GetTaskItems(bool skipCompleted, bool skipWillBeRemove, const Kinds& kinds = {}) const;
  std::vector<std::shared_ptr<TaskData>> GetTaskData(bool skipCompleted, bool skipWillBeRemove,
                                                     const Kinds& kinds = {}) const;
  int GetCountTasks(bool skipCompleted, bool skipWillBeRemove, const Kinds& kinds = {}) const;
  int GetCountActiveTasks(const Kinds& kinds = {}) const { return GetCountTasks(true, true, kinds); }
  bool CheckHaveTaskByType(TypeTask kind, bool skipCompleted, bool skipWillBeRemove) const;
  int GetCountRemovingTask() const;
  bool CheckAllTasksDefaultState() const;
  bool CheckHaveTasksAvailableToCompleted() const;
  // -1 for a view that is not on the strip.
  int GetIndexTaskItem(Ref<TaskItem> taskItem) const;
  Ref<TaskItem> GetSpecialTaskItemByName(std::string_view name) const;
  bool CheckHaveSpecialTaskByName(std::string_view name) const;
  Ref<TaskItem> GetWillBeRemoveTaskItemByPerson(std::string_view personName) const;
  std::vector<std::string> GetFreePersonNameForTask(bool filterByAvailableItems) const;
  bool CheckFreePersonByName(std::string_view personName, bool filterByAvailableItems) const;

  // One entry for each request.
  SettingsList GetAllSubTaskItemSettings(bool skipCompleted, bool skipWillBeRemove) const;
  // Only the requests that no board item matches.
  SettingsList GetAllSubTaskItemSettingsNeedComplete(bool skipCompleted, bool skipWillBeRemove) const;
  SettingsList GetAllNotCompleteSubTaskItemSettings() const {
    return GetAllSubTaskItemSettingsNeedComplete(true, true);
  }
  int GetCountItemSettingsContainsInTasks(Ref<board::ItemSettings> settings) const;
  bool CheckItemSettingsContainedInTasks(Ref<board::ItemSettings> settings) const;
  bool CheckHaveItemInTasks(Ref<board::Item> item) const;
  SettingsList GetAllItemsSettingsInReward(bool skipCompleted, bool skipWillBeRemove) const;
  SettingsList GetAllItemsSettingsInRewardForNotCreatedSpecialTasks() const;

 private:
  void LoadTasks();
  void OnCreateItem();
  void UpdateSaleMarkers();
  void TryCreateRewardForMergeActivities(Ref<TaskItem> taskItem);
  void UpdateTaskItemsCompleted(bool smoothly);
  void UpdateItemCheckersInGameField(bool smoothly);

  bool CheckNeedSortingTaskItems() const;
  void StartSortingTask(bool smoothly, Action onComplete);
  void MoveToPlace(Ref<TaskItem> taskItem, int place, bool smoothly, Action onComplete);
  Ref<SortingItem> GetSortingItemBySibling(int index) const;
  bool CheckWasCompletedTask();
  bool CheckNeedChangeNormalizedPosition() const;
  float GetNormalizedPositionXFirstTask() const;

  std::unique_ptr<TaskGenerator> _generator;
  // In strip order once sorted.
  Views _taskItems;
  // From left to right.
  std::vector<Ref<SortingItem>> _sortingItems;
  bool _availablePrepareSave = false;
  // A sort had to wait for an order to leave.
  bool _needSortingTask = false;
  bool _wasInitialize = false;
  bool _isPlayNowTaskComplete = false;
};

}  // namespace game::orders
