#pragma once

#include "game/prelude.h"

namespace game::orders {

class DailyTasksItem;

// Shows the daily tasks' button while a target is left to collect, keeps it in step with them, and opens their dialogs
// when a day begins or ends.
class DailyTasksController : public Object {
 public:
  void Init();
  void OnReadyForInteraction() { CheckNeedOpenDialogs(); }

  // None until there has been something to show.
  Ref<orders::DailyTasksItem> DailyTasksItem() const { return _dailyTasksItem; }

  void CheckNeedOpenDialogs();
  // These wait in the queue while another dialog is open, and give true when the dialog opened or was queued.
  bool OpenDailyTasksDialog(float delay);
  bool TryOpenDailyTaskEndDialog(float delay);
  // Something is left to collect.
  bool CheckNeedOpenDailyTaskEndDialog() const;

 private:
  void UpdateStateItem(bool smoothly);
  void OnReceiveTask();
  void OnCollectedStars();

  Ref<orders::DailyTasksItem> _dailyTasksItem;
};

}  // namespace game::orders
