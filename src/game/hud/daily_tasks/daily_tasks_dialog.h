#pragma once

#include "game/ui/dialogs/dialog.h"

namespace game::hud {

class DailyTasksItem;

// Placeholder: answers as when nothing is running.
class DailyTasksDialog : public ui::Dialog {
 public:
  Ref<DailyTasksItem> GetFirstDailTaskItem() const { return nullptr; }
};

}  // namespace game::hud
