/*
 * Takes an order from the tap to its end. CompleteTask marks the data completed, pays and saves at
 * once, and the show then runs through callbacks: the items fly in, OnItemsArrived plays the
 * rewards, CloseBubble shuts the bubble and Finish decides what becomes of the view. ForceComplete
 * enters the same chain at CloseBubble, with no payment and no flight. The flags on _taskData
 * carry the state between these steps, and Finish reads them to tell whether the view has been
 * given another order.
 */
#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/events/strip/tournaments_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/reward_item.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_item.h"
#include "game/orders/views/task_person.h"
#include "game/orders/views/view_helpers.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"
#include "game/ui/buttons/animated_button.h"
#include "game/ui/effects/mask_stencil.h"

namespace game::orders {

namespace {

constexpr float kFlyTime = 0.8f;
// Added for each request, so with three requests the flights start at 0, 0.01 and 0.02 s.
constexpr float kFlyStagger = 0.01f;
constexpr float kFlyAngle = -90;
constexpr float kFirstRewardFlyTime = 1;
constexpr float kRewardFlyTimeStep = 0.1f;
constexpr float kCloseBubbleDelay = 0.2f;

// Takes the item off the board, hangs it on the request and flies it to local zero. On arrival the
// item is switched off, not destroyed, and `onArrive` is called last.
void FlyIntoOrder(Ref<board::Item> item, Ref<SubTaskItem> request, float delay, Action onArrive) {
  shell::PlayCue("fly_items_from_task");
  board::MainBoard().ForgetItem(item);
  item->EnableBlockRayCast(false);
  // Keeps masks from clipping the item on its way to the strip. `arrive` puts the usual tag back.
  item->SetTag(ui::MaskStencil::IgnoreTag);
  request->AttachItem(item);
  item->SetScaleRoot(SubTaskItem::kItemScale, kFlyTime, 0);
  item->PlayTrailFx();
  item->NotCompletedToTaskState(true);
  const auto arrive = [item, onArrive] {
    item->SetTag(std::string(kDefaultTag));
    item->StopTrailFx();
    item->TryAttackTrailFx();
    item->Node().SetActive(false);
    onArrive();
  };
  item->MoveCurveToLocalPosition({}, kFlyTime, delay, {item, arrive}, kFlyAngle, kFlyCurveLength, Ease::InCubic);
}

}  // namespace

void TaskItem::CompleteTask() {
  // The completed flag is set before anything is paid, so a second tap during the animation stops
  // here and cannot pay twice.
  if (_taskData->GetCompleted() || !_taskData->IsAvailableToComplete()) return;
  shell::PlayCue("task_complete");
  _taskData->SetCompleted(true);
  OnCompleteTaskForWidgets();
  StartCompletion();
  ApplyRewards();
  if (_taskData->GetTypeTask() == TypeTask::Academy) Strip().AcademyController()->OnTaskComplete();
  if (_taskData->GetTypeTask() == TypeTask::JumpingContest) {
    Strip().TournamentsController()->OnTaskJumpingContestTournamentComplete(_taskData);
  }
  SendAnalytics();
  // Set for the player's completion, not for a forced one. Finish clears it when the view is
  // reused; a view that leaves the strip keeps it.
  _isLockItem = true;
  // When no request has an item from the field, each one reports at once and OnItemsArrived may
  // run before this call returns.
  StartFlyItem({this, &TaskItem::OnItemsArrived});
  // The items have left the board only now.
  board::BoardScreen().Save(true);
}

// The force flag makes Finish ask for a new order even after a jumping contest. The controller is
// told here that the flight is over, since no flight will report it.
void TaskItem::ForceComplete() {
  _taskData->SetCompleted(true);
  _taskData->SetForceComplete(true);
  StartCompletion();
  Strip().TasksController()->OnFlyItemToTaskCompleted();
  CloseBubble();
}

void TaskItem::StartCompletion() {
  // A sort must not reopen the bubble of a reused view from now on, or it would never finish closing.
  _taskData->SetForceMoveLastPosition(false);
  // The steps shared by both endings: the controller hears of the start, and the checkers and the
  // button go away while the bubble is still open.
  Strip().TasksController()->OnStartCompleteTask(this);
  for (const Ref<SubTaskItem>& view : _subTaskItems) view->HideChecker(true);
  _onCompleteButton->HideScale(true);
}

// The stars are paid from the order's data, the other rewards by their views. Nothing moves yet:
// UpdateVisualRewards plays the animations once the items have arrived.
void TaskItem::ApplyRewards() {
  if (const int countStar = _taskData->GetCountStar(); countStar > 0) Player().IncrementCountStar(countStar, false);
  for (const Ref<RewardItem>& view : _rewardItems) view->ApplyRewards();
}

void TaskItem::SendAnalytics() const {
  Analytics().CustomEvent("complete_task", shell::Record{{"difficulty", std::to_string(_taskData->GetDifficulty())},
                                                         {"count_star", std::to_string(_taskData->GetCountStar())}});
  if (_taskData->GetTypeTask() != TypeTask::Special) return;
  // The second event takes its name from the settings, so renaming a special task there starts a
  // new event. Without settings the mismatch is reported and that event is left out.
  if (const auto settings = TasksSettings::Instance().GetSpecialTaskSettingsByName(_taskData->GetNameSettingsTask())) {
    Analytics().CustomEvent("complete_special_task_" + settings->GetTaskName());
  } else {
    shell::Log::Assert("not found special task {}", _taskData->GetNameSettingsTask());
  }
}

void TaskItem::StartFlyItem(Action onComplete) {
  // Expects one call from each request before it runs `onComplete`.
  const Action onArrive = shell::AfterAll(_subTaskItems.size(), onComplete);
  float delay = 0;
  for (const Ref<SubTaskItem>& view : _subTaskItems) {
    if (view->ItemFromField()) {
      FlyIntoOrder(view->ItemFromField(), view, delay, onArrive);
    } else {
      // A request with no item from the field must still report, or the count would stay short and
      // the bubble would never close.
      onArrive();
    }
    delay += kFlyStagger;
  }
}

void TaskItem::OnItemsArrived() {
  Strip().TasksController()->OnFlyItemToTaskCompleted();
  UpdateVisualRewards();
  if (_taskData->GetTypeTask() == TypeTask::Academy) Strip().AcademyController()->StartMoveStar(this);
  if (_taskData->GetTypeTask() == TypeTask::JumpingContest) {
    Strip().TournamentsController()->OnStartJumpingContestTournamentTaskComplete(this);
  }
  CloseBubble();
}

void TaskItem::UpdateVisualRewards() {
  float time = kFirstRewardFlyTime;
  float step = 0;
  // The gap between rewards grows by 0.1 s each time: four rewards get 1, 1.1, 1.3 and 1.6 s.
  for (const Ref<RewardItem>& view : _rewardItems) {
    time += step;
    step += kRewardFlyTimeStep;
    view->PlayTakeAnimation(time);
  }
}

void TaskItem::CloseBubble() {
  HideBubble(true, EventsController::kShowTime, kCloseBubbleDelay, {this, &TaskItem::Finish});
}

void TaskItem::Finish() {
  const Ref<TasksController> tasks = Strip().TasksController();
  // The jumping contest brings its next order by itself.
  const bool needNewTasks = _taskData->GetForceComplete() || _taskData->GetTypeTask() != TypeTask::JumpingContest;
  // Must be set before the pass below. If Reinitialize swaps _taskData during that pass, the check
  // after it reads the new order's flag and not this one.
  _taskData->SetWillBeRemove(true);
  if (needNewTasks) tasks->TryCreateNewTask(true, true);

  // That pass may have put the person's next order into this view.
  if (!_taskData->GetWillBeRemove()) {
    _taskPerson->PlayTaskTakeAnimation();
    // From here on _taskData is the next order. StartCompletion clears this same flag when that
    // order is completed in turn.
    _taskData->SetForceMoveLastPosition(true);
    tasks->OnEndCompleteTask();
    _isLockItem = false;
    return;
  }

  _taskData->SetRemoveNow(true);
  // Asks for new orders again once the view is off the strip, because the first pass did not reuse
  // it. OnEndCompleteTask comes last on both ways out of Finish, to match OnStartCompleteTask.
  const auto remove = [tasks, needNewTasks, self = Ref(this)] {
    tasks->RemoveTaskItem(self);
    if (needNewTasks) tasks->TryCreateNewTask(true, true);
    tasks->OnEndCompleteTask();
  };
  // The callback is bound to the controller and not to this view, which the callback itself
  // removes.
  HidePersonAndItem(true, EventsController::kShowTime, {tasks, remove}, Strip().RebuildAction());
}

}  // namespace game::orders
