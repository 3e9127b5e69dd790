#pragma once

#include "game/prelude.h"

namespace game::orders {

class TaskData;

// The last few completed orders, so that a new one neither repeats them nor leans on the same items. Not saved.
class TaskHistory {
 public:
  void AddTaskInHistory(const TaskData& taskData);
  bool CheckContainsInHistory(const TaskData& taskData) const;
  // How many of the orders have the name in their key. A name inside a longer one counts too.
  int GetFrequencyMeetingsItemInHistory(std::string_view itemName) const;

 private:
  // Keys, oldest first.
  std::vector<std::string> _historyTasks;
};

}  // namespace game::orders
