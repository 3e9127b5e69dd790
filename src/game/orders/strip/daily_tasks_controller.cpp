/*
 * Keeps the daily tasks button on the strip and opens the daily dialogs when they fall due. Events
 * from the player's daily tasks lead to UpdateStateItem, which creates, fills, shows or hides the
 * button, or to CheckNeedOpenDialogs, which chooses between the main and the end dialog. A dialog
 * that finds the screen busy waits in the queue.
 */
#include "game/orders/strip/daily_tasks_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/hud/daily_tasks/daily_tasks_end_dialog.h"
#include "game/orders/strip/daily_tasks_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::orders {

using ui::DialogsController;
using ui::TypeDialog;

namespace {

constexpr std::string_view kItemPath = "Scene/Screens/Game/Events/DailyTasks/DailyTasksItem";

bool IsRunning(const hud::DailyTasks& daily) {
  return daily.isAvailable && daily.isGenerated;
}

}  // namespace

void DailyTasksController::Init() {
  hud::DailyTasks& daily = Player().DailyTasks();
  UpdateStateItem(false);
  daily.OnChangeGenerated.Add({this, [this] { UpdateStateItem(true); }});
  daily.OnCollectedStars.Add({this, &DailyTasksController::OnCollectedStars});
  daily.OnReceiveTask.Add({this, &DailyTasksController::OnReceiveTask});
  daily.OnTimeIsUp.Add({this, &DailyTasksController::CheckNeedOpenDialogs});
}

void DailyTasksController::UpdateStateItem(bool smoothly) {
  const hud::DailyTasks& daily = Player().DailyTasks();
  if (!IsRunning(daily) || !daily.IsHaveTasks(false, true)) {
    // The hidden button is kept and used again, not built a second time.
    if (_dailyTasksItem && _dailyTasksItem->IsShown()) Strip().HideEventItem(_dailyTasksItem, smoothly);
    return;
  }
  if (!_dailyTasksItem) {
    _dailyTasksItem = Strip().CreateEventItem<orders::DailyTasksItem>(
        SlotType::kDailyTasks, kItemPath, [this](orders::DailyTasksItem& item) { item.Init(this); });
  }
  // Filled before it is shown, so it does not appear with an old reward.
  _dailyTasksItem->UpdateRewardItem(daily.GetCurrentTask(), true);
  // A new day leaves nothing of the old one to collect.
  _dailyTasksItem->UpdateCountAvailableCompleteTasks(smoothly);
  if (!_dailyTasksItem->IsShown()) Strip().ShowEventItem(_dailyTasksItem, smoothly);
}

void DailyTasksController::OnReceiveTask() {
  UpdateStateItem(true);
  // UpdateStateItem returns before the count when it hides the button, so the count is brought up
  // to date here for that case.
  if (_dailyTasksItem) _dailyTasksItem->UpdateCountAvailableCompleteTasks(true);
}

void DailyTasksController::OnCollectedStars() {
  // A hidden button is left alone: collecting stars may refresh or hide it but does not bring it
  // up.
  if (_dailyTasksItem && _dailyTasksItem->IsShown()) UpdateStateItem(true);
}

void DailyTasksController::CheckNeedOpenDialogs() {
  const board::GameScreen& screen = board::BoardScreen();
  const hud::DailyTasks& daily = Player().DailyTasks();
  if (!screen.IsEnable() || !screen.IsReadyForInteraction() || !IsRunning(daily)) return;

  // The forced opening is looked at first, so it wins even when the time has run out.
  if (daily.needForceOpenDialog) {
    shell::PlayCue("daily_task_start");
    OpenDailyTasksDialog(0);
  } else if (daily.time <= 0) {
    daily.IsHaveTasks(true, true) ? TryOpenDailyTaskEndDialog(0) : OpenDailyTasksDialog(0);
  }
}

bool DailyTasksController::OpenDailyTasksDialog(float delay) {
  // Checked before queueing, so a dialog that is already there is not lined up behind itself.
  if (Dialogs().IsHaveDialog(TypeDialog::DailyTasks)) return false;
  const auto retry = [this] { return OpenDailyTasksDialog(DialogsController::kQueuedDelay); };
  // A queued retry that opens nothing must say so, or the dialogs queued after it would wait for a dialog to close.
  return Dialogs().QueueIfBusy({this, retry}, ui::DialogQueue::daily_tasks) ||
         Dialogs().OpenDialog(TypeDialog::DailyTasks, delay);
}

bool DailyTasksController::CheckNeedOpenDailyTaskEndDialog() const {
  const hud::DailyTasks& daily = Player().DailyTasks();
  return daily.IsHaveTasks(true, true) || daily.CheckAvailableToReceiveFinalReward();
}

bool DailyTasksController::TryOpenDailyTaskEndDialog(float delay) {
  if (!CheckNeedOpenDailyTaskEndDialog()) return false;
  // The retry checks the need again, so nothing opens if it has passed during the wait.
  const auto retry = [this] { return TryOpenDailyTaskEndDialog(DialogsController::kQueuedDelay); };
  if (!Dialogs().QueueIfBusy({this, retry}, ui::DialogQueue::daily_tasks)) {
    // The tasks are read when the dialog opens, not when it was queued.
    Dialogs().Open<hud::DailyTasksEndDialog>(TypeDialog::DailyTasksEnd, delay,
                                             Player().DailyTasks().GetTasks(true, true));
  }
  return true;
}

}  // namespace game::orders
