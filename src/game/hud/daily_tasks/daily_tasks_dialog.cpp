/*
 * Shows the saved state of the day's tasks and turns taps into claims, while `DailyTasks` keeps
 * the records and chooses the next set. `Init` builds the rows and the final reward tile from that
 * state. A claim is recorded and paid within the call, and the animations only follow, so what the
 * player gets does not depend on their finishing. When they are over, `OnRemoveTaskItem` decides
 * whether the dialog stays, gets new rows or hides. The tick watches the clock for the end of the
 * day.
 */
#include "game/hud/daily_tasks/daily_tasks_dialog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/hud/daily_tasks/daily_tasks_item.h"
#include "game/hud/daily_tasks/daily_tasks_reward_item.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/orders/strip/daily_tasks_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/profile/user.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/ui/buttons/button_event_handler.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"
#include "game/ui/widgets/tap_to_continue.h"
#include "game/ui/widgets/timers/activity_timer.h"

namespace game::hud {
namespace {

constexpr std::string_view kRowPath = "Dialogs/DailyTasks/DailyTasksItem";

// Above the dialog's own order.
constexpr int kHeaderOrder = 10;
constexpr int kGirlOrder = 15;
constexpr int kSubHeaderOrder = 17;
constexpr int kTimerOrder = 20;
constexpr int kRewardOrder = 500;

constexpr float kRowGrowTime = 0.4f;
constexpr float kFinalRewardDelay = 0.4f;
constexpr float kEndDialogDelay = 0.4f;
constexpr float kBlinkDelay = 0.5f;

}  // namespace

REGISTER_CLASS(DailyTasksDialog);

void DailyTasksDialog::Describe(Fields<DailyTasksDialog>& fields) {
  fields.Base<ClosableDialog>();
  fields.Required("_scrollRect", &DailyTasksDialog::_scrollRect);
  fields.Required("_dummyForFinalReward", &DailyTasksDialog::_dummyForFinalReward);
  fields.Required("_progressFilledFinalReward", &DailyTasksDialog::_progressFilledFinalReward);
  fields.Required("_progressLabelFinalReward", &DailyTasksDialog::_progressLabelFinalReward);
  fields.Required("_finalRewardButton", &DailyTasksDialog::_finalRewardButton);
  fields.Required("_finalRewardButtonEventHandler", &DailyTasksDialog::_finalRewardButtonEventHandler);
  fields.Required("_tapToContinue", &DailyTasksDialog::_tapToContinue);
  fields.Required("_girl", &DailyTasksDialog::_girl);
  fields.Required("_girlSortingGroup", &DailyTasksDialog::_girlSortingGroup);
  fields.Required("_headerCanvas", &DailyTasksDialog::_headerCanvas);
  fields.Required("_subHeaderCanvas", &DailyTasksDialog::_subHeaderCanvas);
  fields.Required("_activityTimer", &DailyTasksDialog::_activityTimer);
}

bool DailyTasksDialog::CanOpenAlone() const {
  return Player().DailyTasks().isGenerated;
}

void DailyTasksDialog::Init() {
  DailyTasks& daily = Player().DailyTasks();
  ListenTo(_finalRewardButton);
  // The final reward belongs to the main set, so its button is gone in additional mode.
  _finalRewardButton->Node().SetActive(!daily.isAdditionalMode);
  InitSorting();
  BuildTaskItems(false, false);
  _dailyTasksFinalRewardItem = CreateRewardItem(daily.LoadFinalReward(), _dummyForFinalReward);
  UpdateProgressFilledReward();
  UpdateStateFinalReward();
  UpdateTapToContinue();
  // Read and cleared in one step: this opening counts as the first look, and `Hide` blinks the
  // strip button only for it.
  _needBlinkIcon = std::exchange(daily.needForceOpenDialog, false);
  InitGirl();
}

// All orders are offsets from the dialog's own, so the parts keep their stacking wherever it
// opens. With a dialog order of 100 the header draws at 110, the girl at 115, the sub-header at
// 117 and the timer at 120. Reward tiles get 600, above them all.
void DailyTasksDialog::InitSorting() {
  const std::string& layer = GetSortingLayer();
  const int order = GetSortingOrder();
  _headerCanvas->SetLayerAndOrder(layer, order + kHeaderOrder);
  _girlSortingGroup->SetLayerAndOrder(layer, order + kGirlOrder);
  _subHeaderCanvas->SetLayerAndOrder(layer, order + kSubHeaderOrder);
  _activityTimer->SetSortingLayerAndOrder(layer, order + kTimerOrder);
}

void DailyTasksDialog::InitGirl() {
  _girl->SetKeepStateWhileDisabled(true);
  _girl->Node().SetActive(false);
  const auto enter = [this] {
    _girl->Node().SetActive(true);
    _girl->SetTrigger("show");
  };
  OnStarShow.Add({this, enter});
}

// Layer and order are set although the canvas is then disabled: they are meant for the copy that
// flies off with its canvas enabled. Returns null when no tile could be made.
Ref<DailyTasksRewardItem> DailyTasksDialog::CreateRewardItem(Ref<profile::RewardSettings> settings,
                                                             Ref<SceneObject> parent) const {
  const Ref<DailyTasksRewardItem> tile = DailyTasksRewardItem::Create(settings, parent);
  if (!tile) return nullptr;
  tile->SetSortingLayerAndOrder(GetSortingLayer(), GetSortingOrder() + kRewardOrder);
  tile->DisableCanvas();
  return tile;
}

// Unclaimed tasks come first, and both groups keep their saved order: with B claimed, A B C is
// visited as A C B. Tasks that already have a row are passed over, so a repeated call only adds
// what a new set brought.
void DailyTasksDialog::BuildTaskItems(bool smoothly, bool isFirstSibling) {
  const DailyTasks& daily = Player().DailyTasks();
  TaskList tasks = daily.GetTasks(false, false);
  std::ranges::stable_partition(tasks, [&](const auto& task) { return !daily.IsReceiveTask(*task); });
  for (const std::shared_ptr<TaskData>& task : tasks) TryCreateTaskItems(task, smoothly, isFirstSibling);
}

void DailyTasksDialog::TryCreateTaskItems(const std::shared_ptr<TaskData>& taskData, bool smoothly,
                                          bool isFirstSibling) {
  if (CheckContainsTaskItemByData(taskData)) return;
  const auto row = Assets::Instantiate<DailyTasksItem>(kRowPath, _scrollRect->Content());
  if (isFirstSibling) row->Node().SetAsFirstSibling();
  row->Init(this, taskData);
  if (smoothly) {
    // The row starts from nothing and grows, and each step rebuilds the list so that its
    // neighbours make room.
    row->Node().SetLocalScale(0);
    row->SetScale(kOne, kRowGrowTime, 0, {}, {this, &DailyTasksDialog::ForceRebuildScrollRect}, Ease::OutBack);
  }
  _dailyTasksItems.push_back(row);
}

// Compares pointers, not values, so a task of a new set gets its own row even if an older one had
// the same values.
bool DailyTasksDialog::CheckContainsTaskItemByData(const std::shared_ptr<TaskData>& taskData) const {
  return std::ranges::any_of(_dailyTasksItems, [&](const auto& row) { return row->TaskData() == taskData; });
}

// Looks at the rows shown, not at the task list, so tasks just added without a row do not count.
// True when there are no rows.
bool DailyTasksDialog::CheckAllTaskItemIsReceive() const {
  return std::ranges::all_of(_dailyTasksItems,
                             [](const auto& row) { return Player().DailyTasks().IsReceiveTask(*row->TaskData()); });
}

bool DailyTasksDialog::CheckHaveCompletedTaskItem() const {
  return std::ranges::any_of(_dailyTasksItems, [](const auto& row) { return row->IsCompleted(); });
}

Ref<DailyTasksItem> DailyTasksDialog::GetFirstDailTaskItem() const {
  if (!_dailyTasksItems.empty()) return _dailyTasksItems.front();
  shell::Log::Assert("[DailyTasksDialog] There is no task");
  return nullptr;
}

void DailyTasksDialog::ForceRebuildScrollRect() {
  Layout::RebuildNow(*_scrollRect->Content());
}

// Counts reached targets whether claimed or not: with targets of 10, 20 and 30 and 25 stars, the
// bar shows 2 of 3.
void DailyTasksDialog::UpdateProgressFilledReward() {
  const DailyTasks& daily = Player().DailyTasks();
  const auto reached = static_cast<int>(daily.GetTasks(true, false).size());
  const auto all = static_cast<int>(daily.tasks.size());
  _progressFilledFinalReward->SetProgress(shell::CommonFunctions::CalculateProgress(reached, all), false);
  _progressLabelFinalReward->SetProgress(reached, all, false);
}

void DailyTasksDialog::UpdateStateFinalReward() {
  const DailyTasks& daily = Player().DailyTasks();
  _finalRewardButtonEventHandler->SetEnable(daily.CheckAvailableToReceiveFinalReward(), true);
  if (!_dailyTasksFinalRewardItem) return;
  _dailyTasksFinalRewardItem->SetScaleChecker(daily.finalRewardReceived ? 1 : 0);
  if (daily.finalRewardReceived) _dailyTasksFinalRewardItem->DisableCountText();
}

void DailyTasksDialog::UpdateTapToContinue() {
  if (Player().DailyTasks().IsHaveTasks(true, true)) {
    _tapToContinue->Show(false);
  } else {
    _tapToContinue->Hide(false);
  }
}

void DailyTasksDialog::TryReceiveTask(Ref<DailyTasksItem> row, float delay, Action onComplete) {
  DailyTasks& daily = Player().DailyTasks();
  if (row->IsCompleted() || !daily.CheckAvailableToReceive(*row->TaskData())) return onComplete();

  // Holds back a second claim of this row, and the close button, until the row has unfolded again.
  row->SetIsCompleted(true);
  daily.ReceiveTask(row->TaskData());
  shell::PlayCue("take_item_in_casket");

  // Worked out after this claim is recorded but before `TryNeedRegenerate`, which may add new
  // tasks; asked later, the last task of the set might no longer look like the last.
  const bool withFinalReward = !daily.IsHaveTasks(false, true) && daily.CheckAvailableToReceiveFinalReward();
  const auto finish = [this, onComplete] {
    OnRemoveTaskItem();
    onComplete();
  };
  // On the last claim two animations must end, the row's and the final reward's; otherwise only
  // the row's.
  const Action onAnimated = shell::AfterAll(withFinalReward ? 2 : 1, {this, finish});
  if (withFinalReward) TryReceiveFinalReward(onAnimated, delay + kFinalRewardDelay);
  daily.TryNeedRegenerate();
  // The row holds its own reward settings, so it can still be paid after the set has changed.
  if (const auto reward = row->GetRewardSettings()) reward->Grant();

  const Action rebuild{this, &DailyTasksDialog::ForceRebuildScrollRect};
  const auto moveToEnd = [row, rebuild, onAnimated] {
    // The row is folded flat by now, so its move to the end is not seen. `onAnimated` is called as
    // soon as unfolding starts, but the row stays marked until unfolding ends.
    row->Node().SetAsLastSibling();
    row->Show(Unowned([row] { row->SetIsCompleted(false); }), rebuild);
    onAnimated();
  };
  row->PlayTakeRewardAnimation(delay, Unowned(moveToEnd), rebuild);
  UpdateTapToContinue();
}

void DailyTasksDialog::TryReceiveFinalReward(Action onComplete, float delay) {
  DailyTasks& daily = Player().DailyTasks();
  if (!daily.CheckAvailableToReceiveFinalReward()) return onComplete();

  daily.ReceiveFinalReward();
  _completeFinalNow = true;
  _finalRewardButtonEventHandler->SetEnable(false, true);
  if (const auto reward = daily.LoadFinalReward()) reward->Grant();

  const auto finish = [this, onComplete] {
    _completeFinalNow = false;
    onComplete();
  };
  if (_dailyTasksFinalRewardItem) {
    _dailyTasksFinalRewardItem->PlayTakeFinalRewardAnimation(delay, {this, finish});
  } else {
    finish();
  }
  // Comes after `LoadFinalReward`, because regenerating may start a new day and the reward is
  // looked up by the saved name.
  daily.TryNeedRegenerate();
}

// Runs when a claim's animations are over, and does nothing while a shown row is unclaimed. Once
// all are claimed, tasks of an additional set get rows above the old ones: three claimed rows and
// two new tasks make five. Without a generated set there is nothing to show, and the dialog
// leaves.
void DailyTasksDialog::OnRemoveTaskItem() {
  const DailyTasks& daily = Player().DailyTasks();
  if (daily.isGenerated) {
    if (!CheckAllTaskItemIsReceive()) return;
    if (daily.isAdditionalMode) _finalRewardButton->Node().SetActive(false);
    BuildTaskItems(true, true);
    if (!_dailyTasksItems.empty()) return;
  }
  Hide(true);
}

void DailyTasksDialog::Tick() {
  ClosableDialog::Tick();
  UpdateTimeText();
  CheckNeedOpenEndDialog();
}

void DailyTasksDialog::UpdateTimeText() {
  _activityTimer->SetTime(Player().DailyTasks().time);
}

// Called on each tick, but `Hide` sets the leaving flag, so the hand-over to the end dialog
// happens once.
void DailyTasksDialog::CheckNeedOpenEndDialog() {
  if (WillBeHide() || Player().DailyTasks().time > 0) return;
  const Ref<orders::DailyTasksController> controller = Strip().DailyTasksController();
  if (!controller->CheckNeedOpenDailyTaskEndDialog()) return;
  Hide(true);
  controller->TryOpenDailyTaskEndDialog(kEndDialogDelay);
}

bool DailyTasksDialog::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!ClosableDialog::GameObjectClickHandler(selectedObj)) return false;
  if (IsPressed(selectedObj, _finalRewardButton)) TryReceiveFinalReward({}, 0);
  return true;
}

// Closing by hand waits while a claimed row or the final reward is being animated. `Hide` has no
// such check, so the end of the day can still close the dialog.
void DailyTasksDialog::OnClickCloseButton() {
  if (!CheckHaveCompletedTaskItem() || _completeFinalNow) ClosableDialog::OnClickCloseButton();
}

// A second call returns false and changes nothing. The flag is set first, which also stops the
// rows from claiming while the dialog leaves.
bool DailyTasksDialog::Hide(bool needRemove) {
  if (WillBeHide()) return false;
  SetWillBeHide(true);
  _girl->SetTrigger("hided");
  if (_needBlinkIcon) {
    if (const auto button = Strip().DailyTasksController()->DailyTasksItem()) button->PlayBlink(kBlinkDelay);
  }
  Player().DailyTasks().TryNeedRegenerate();
  return ClosableDialog::Hide(needRemove);
}

}  // namespace game::hud
