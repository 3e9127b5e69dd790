/*
 * Answers questions about the orders on the strip without changing them. Most queries start from
 * GetTaskItems, which filters the views by state and kind, and then count them, search them or
 * collect their requests and rewards. Results are worked out afresh on each call from the views'
 * TaskData, so they are as current as the last change to it. Lookups by name or person search
 * _taskItems directly, and the last query reads the settings of special orders instead of the
 * strip.
 */
#include <algorithm>

#include "game/board/items/item.h"
#include "game/merge/merge_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_item.h"
#include "game/shell/helpers/dictionary_extensions.h"

namespace game::orders {

namespace {

// Returns the first view in list order whose order passes the test, or null.
Ref<TaskItem> FindView(const TasksController::Views& views, FunctionView<bool(const TaskData&)> test) {
  const auto found = std::ranges::find_if(views, [&](const Ref<TaskItem>& view) { return test(*view->TaskData()); });
  return found == views.end() ? nullptr : *found;
}

TasksController::SettingsList GetRequestedSettings(const TasksController::Views& views, bool skipMatched) {
  TasksController::SettingsList settings;
  for (const Ref<TaskItem>& view : views) {
    for (const Ref<SubTaskItem>& request : view->GetSubTaskItems()) {
      // With `skipMatched`, a request that already has its board item is left out. Equal requests
      // are not merged: two orders asking for the same item give two entries.
      if (!skipMatched || !request->SubTaskData()->GetAvailableToCompleted())
        settings.push_back(request->ItemSettings());
    }
  }
  return settings;
}

Ref<board::ItemSettings> FindItemSettings(const RewardData& reward) {
  // Null stands for a reward that is not an item, content that lacks either name, or a lookup that
  // finds nothing; callers leave such rewards out.
  if (reward.GetTypeReward() != RewardData::kItem) return nullptr;
  const shell::Record record = shell::DictionaryExtensions::Deserialize(reward.GetContent());
  const std::string* group = record.Find("groupName");
  const std::string* setting = record.Find("settingName");
  return group && setting ? merge::MergeController::Instance().FindItemSettings(*group, *setting) : nullptr;
}

}  // namespace

TasksController::Views TasksController::GetTaskItems(bool skipCompleted, bool skipWillBeRemove,
                                                     const Kinds& kinds) const {
  // Filters a copy, so the strip's own list keeps its order and callers may add or remove orders
  // while they loop over the result.
  Views views = _taskItems;
  std::erase_if(views, [&](const Ref<TaskItem>& view) {
    const TaskData& task = *view->TaskData();
    // One reason is enough to drop a view. With `skipCompleted` false and `skipWillBeRemove` true,
    // an order in the middle of its completion stays and a finished one goes.
    return (skipCompleted && task.GetCompleted()) || (skipWillBeRemove && task.GetWillBeRemove()) ||
           (!kinds.empty() && std::ranges::count(kinds, task.GetTypeTask()) == 0);
  });
  return views;
}

TaskList TasksController::GetTaskData(bool skipCompleted, bool skipWillBeRemove, const Kinds& kinds) const {
  TaskList tasks;
  for (const Ref<TaskItem>& view : GetTaskItems(skipCompleted, skipWillBeRemove, kinds))
    tasks.push_back(view->TaskData());
  return tasks;
}

int TasksController::GetCountTasks(bool skipCompleted, bool skipWillBeRemove, const Kinds& kinds) const {
  return static_cast<int>(GetTaskItems(skipCompleted, skipWillBeRemove, kinds).size());
}

bool TasksController::CheckHaveTaskByType(TypeTask kind, bool skipCompleted, bool skipWillBeRemove) const {
  return GetCountTasks(skipCompleted, skipWillBeRemove, {kind}) > 0;
}

int TasksController::GetCountRemovingTask() const {
  // Everything minus what is not leaving: with five orders of which two are finished, 5 - 3 = 2.
  // OnCreateItem makes new orders only while this is 0.
  return GetCountTasks(false, false) - GetCountTasks(false, true);
}

bool TasksController::CheckAllTasksDefaultState() const {
  // True when no order is completed or finished, and also for an empty strip, where both counts
  // are 0.
  return GetCountActiveTasks() == GetCountTasks(false, false);
}

bool TasksController::CheckHaveTasksAvailableToCompleted() const {
  return std::ranges::any_of(GetTaskItems(true, true), &TaskItem::AvailableToComplete);
}

int TasksController::GetIndexTaskItem(Ref<TaskItem> taskItem) const {
  // Compares views, not orders, and the position follows _taskItems, which may differ from the
  // strip until the next sort.
  const auto found = std::ranges::find(_taskItems, taskItem);
  return found == _taskItems.end() ? -1 : static_cast<int>(found - _taskItems.begin());
}

Ref<TaskItem> TasksController::GetSpecialTaskItemByName(std::string_view name) const {
  return FindView(_taskItems, [&](const TaskData& task) {
    // A special order whose completion has started is no longer open, so its name counts as absent
    // even while its view is still on the strip.
    return task.IsOpen() && task.GetTypeTask() == TypeTask::Special && task.GetNameSettingsTask() == name;
  });
}

bool TasksController::CheckHaveSpecialTaskByName(std::string_view name) const {
  return static_cast<bool>(GetSpecialTaskItemByName(name));
}

Ref<TaskItem> TasksController::GetWillBeRemoveTaskItemByPerson(std::string_view personName) const {
  // CreateTaskItem looks here for a view to take over. GetRemoveNow is not tested, so the caller
  // has to check it before reusing the view.
  return FindView(_taskItems,
                  [&](const TaskData& task) { return task.GetWillBeRemove() && task.GetPersonName() == personName; });
}

bool TasksController::CheckFreePersonByName(std::string_view personName, bool filterByAvailableItems) const {
  // Builds the whole list of free names on each call; to test several names, fetch the list once.
  return std::ranges::count(GetFreePersonNameForTask(filterByAvailableItems), personName) > 0;
}

TasksController::SettingsList TasksController::GetAllSubTaskItemSettings(bool skipCompleted,
                                                                         bool skipWillBeRemove) const {
  return GetRequestedSettings(GetTaskItems(skipCompleted, skipWillBeRemove), false);
}

TasksController::SettingsList TasksController::GetAllSubTaskItemSettingsNeedComplete(bool skipCompleted,
                                                                                     bool skipWillBeRemove) const {
  return GetRequestedSettings(GetTaskItems(skipCompleted, skipWillBeRemove), true);
}

int TasksController::GetCountItemSettingsContainsInTasks(Ref<board::ItemSettings> settings) const {
  // Counts requests, not orders: one order asking for the item twice adds 2. Requests that already
  // have a match count as well.
  return static_cast<int>(std::ranges::count(GetAllSubTaskItemSettings(true, true), settings));
}

bool TasksController::CheckItemSettingsContainedInTasks(Ref<board::ItemSettings> settings) const {
  return GetCountItemSettingsContainsInTasks(settings) > 0;
}

bool TasksController::CheckHaveItemInTasks(Ref<board::Item> item) const {
  return std::ranges::any_of(GetTaskItems(true, true), [&](Ref<TaskItem> view) { return view->CheckHaveItem(item); });
}

TasksController::SettingsList TasksController::GetAllItemsSettingsInReward(bool skipCompleted,
                                                                           bool skipWillBeRemove) const {
  SettingsList found;
  // Reads the orders' own data, so extras from merge activities, which exist only on the views,
  // are missing here. An item named by two rewards appears twice.
  for (const auto& task : GetTaskData(skipCompleted, skipWillBeRemove)) {
    for (const RewardData& reward : task->GetReward()) {
      if (const Ref<board::ItemSettings> settings = FindItemSettings(reward)) found.push_back(settings);
    }
  }
  return found;
}

TasksController::SettingsList TasksController::GetAllItemsSettingsInRewardForNotCreatedSpecialTasks() const {
  SettingsList found;
  for (const Ref<SpecialTaskSettings>& special : TasksSettings::Instance().GetAvailableSpecialTasks()) {
    for (const TaskReward& reward : special->GetRewards()) {
      // A reward with probability 0 cannot be drawn and is left out; with any chance above that,
      // the item is listed as a possible reward, not a certain one.
      if (reward.Probability > 0 && reward.ItemSettings) found.push_back(reward.ItemSettings);
    }
  }
  return found;
}

}  // namespace game::orders
