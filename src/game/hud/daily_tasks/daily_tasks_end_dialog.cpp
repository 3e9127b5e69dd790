/*
 * Gathers the unclaimed rewards of a finished day, shows them as tiles and pays them all on one
 * tap. `TakeRewards` pays the list that `BuildRewards` made, not the tiles, so tiles that combine
 * several rewards do not change what is paid. The dialog hides when the tiles' animations have
 * ended, and the strip controller is then asked whether another dialog is due.
 */
#include "game/hud/daily_tasks/daily_tasks_end_dialog.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout/layout.h"
#include "game/board/settings/item_settings.h"
#include "game/orders/data/daily_task_settings.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/rewards/rewards.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/ui/buttons/animated_button.h"

namespace game::hud {

using DailyTasksEnd::RewardItem;

REGISTER_CLASS(DailyTasksEndDialog);

void DailyTasksEndDialog::Describe(Fields<DailyTasksEndDialog>& fields) {
  fields.Base<Dialog>();
  fields.Required("_container", &DailyTasksEndDialog::_container);
  fields.Required("_takeButton", &DailyTasksEndDialog::_takeButton);
}

void DailyTasksEndDialog::Init(TaskList taskData) {
  _taskData = std::move(taskData);
  ListenTo(_takeButton);
  BuildRewards();
}

void DailyTasksEndDialog::BuildRewards() {
  for (const std::shared_ptr<TaskData>& task : _taskData) {
    // Names are unique across the two folders.
    auto settings = orders::DailyTaskSettings::Load(task->nameTask, false);
    if (!settings) settings = orders::DailyTaskSettings::Load(task->nameTask, true);
    if (settings) {
      _rewardSettings.push_back(settings->GetRewardSettings());
    } else {
      // Such a task adds no reward, yet `TakeRewards` still records it as claimed, so it does not
      // hold up the next day.
      shell::Log::Assert("not found settings {}", task->nameTask);
    }
  }
  // Kept for `TakeRewards`, which records the final reward as claimed only if it was put in the
  // list here.
  _hasFinalReward = Player().DailyTasks().CheckAvailableToReceiveFinalReward();
  if (_hasFinalReward) _rewardSettings.push_back(Player().DailyTasks().LoadFinalReward());

  _rewardItems = RewardItem::CreateList(_rewardSettings, _container);
  Layout::RebuildNow(*_container);
}

bool DailyTasksEndDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Dialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _takeButton)) TakeRewards();
  return true;
}

void DailyTasksEndDialog::TakeRewards() {
  SetWillBeHide(true);
  profile::GrantRewards(_rewardSettings);

  DailyTasks& daily = Player().DailyTasks();
  for (const std::shared_ptr<TaskData>& task : _taskData) daily.ReceiveTask(task);
  if (_hasFinalReward) daily.ReceiveFinalReward();
  // A new day begins only once nothing is left to claim, so this follows the records above.
  daily.TryNeedRegenerate();

  // Added before the animations start, so it is in place however soon they end.
  OnHideComplete.Add([] { Strip().DailyTasksController()->CheckNeedOpenDialogs(); });
  RewardItem::PlayTakeRewardAnimations(_rewardItems, {this, [this] { Hide(true); }});
}

}  // namespace game::hud
