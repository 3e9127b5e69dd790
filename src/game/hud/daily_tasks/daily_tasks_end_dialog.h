#pragma once

#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/ui/dialogs/dialog.h"

namespace game::hud {

// Placeholder: answers as when nothing is running.
class DailyTasksEndDialog : public ui::Dialog {
 public:
  void Init(std::vector<std::shared_ptr<TaskData>> /*tasks*/) {}
};

}  // namespace game::hud
