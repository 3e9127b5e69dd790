/*
 * Keeps the keys of the last four orders added and answers whether a key is among them or how many
 * of them contain an item name.
 */
#include "game/orders/generation/task_history.h"

#include "engine/core/strings.h"
#include "game/orders/data/task_data.h"
#include "game/shell/helpers/list_extensions.h"

namespace game::orders {

namespace {

constexpr size_t kLength = 4;

}  // namespace

void TaskHistory::AddTaskInHistory(const TaskData& taskData) {
  _historyTasks.push_back(taskData.GetKey());
  // The fifth key pushes out the first.
  if (_historyTasks.size() > kLength) _historyTasks.erase(_historyTasks.begin());
}

bool TaskHistory::CheckContainsInHistory(const TaskData& taskData) const {
  return shell::ListExtensions::Contains(_historyTasks, taskData.GetKey());
}

int TaskHistory::GetFrequencyMeetingsItemInHistory(std::string_view itemName) const {
  // A key counts once, however often it holds the name.
  return static_cast<int>(
      std::ranges::count_if(_historyTasks, [&](const std::string& key) { return HasSubstring(key, itemName); }));
}

}  // namespace game::orders
