/*
 * Shows one task and passes taps on it to the dialog, which does the claiming. `Init` loads the
 * reward settings, builds the tile and sets the look, and the row keeps the settings so that the
 * dialog can pay from them. In a claim the dialog calls `PlayTakeRewardAnimation`, moves the
 * folded row to the end and calls `Show`, which refreshes the look before unfolding.
 */
#include "game/hud/daily_tasks/daily_tasks_item.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/hud/daily_tasks/daily_tasks_dialog.h"
#include "game/hud/daily_tasks/daily_tasks_reward_item.h"
#include "game/orders/data/daily_task_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/ui/buttons/button_event_handler.h"
#include "game/ui/widgets/progress/progress_filled_rounded.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::hud {
namespace {

constexpr float kReceivedFade = 0.3f;
constexpr float kFoldTime = 0.4f;

}  // namespace

REGISTER_CLASS_AS(DailyTasksItem, "Dialogs.DailyTasksItem");

void DailyTasksItem::Describe(Fields<DailyTasksItem>& fields) {
  fields.Required("_substrate", &DailyTasksItem::_substrate);
  fields.Required("_button", &DailyTasksItem::_button);
  fields.Required("_buttonEventHandler", &DailyTasksItem::_buttonEventHandler);
  fields.Required("_progressFilledRounded", &DailyTasksItem::_progressFilledRounded);
  fields.Required("_progressLabel", &DailyTasksItem::_progressLabel);
  fields.Required("_dummyReward", &DailyTasksItem::_dummyReward);
  fields.Required("_availableTocompletedColor", &DailyTasksItem::_availableTocompletedColor);
}

void DailyTasksItem::Init(Ref<DailyTasksDialog> dialog, std::shared_ptr<hud::TaskData> taskData) {
  _dialog = dialog;
  _taskData = std::move(taskData);
  ListenTo(_button);

  if (const auto settings = orders::DailyTaskSettings::Load(_taskData->nameTask, _taskData->isAdditional)) {
    _rewardSettings = settings->GetRewardSettings();
  } else {
    shell::Log::Assert("not found settings {}", _taskData->nameTask);
  }
  _dailyTaskRewardItem = dialog->CreateRewardItem(_rewardSettings, _dummyReward);
  // The checker is left as created for a claimed task and scaled away for the others, until the
  // claim's animation brings it in.
  if (_dailyTaskRewardItem && !Player().DailyTasks().IsReceiveTask(*_taskData)) {
    _dailyTaskRewardItem->SetScaleChecker(0);
  }

  UpdateProgress();
  // Must exist before `UpdateState`, which fades through it when the task is already claimed.
  _fadingObject = std::make_unique<ui::FadingObject>(Node());
  UpdateState();
}

void DailyTasksItem::UpdateProgress() {
  const int stars = Player().DailyTasks().countCollectedStars;
  const int target = _taskData->countStar;
  _progressLabel->SetProgress(stars, target, false);
  // A target of 0 is reached with no stars at all, so the bar is simply full and no share is
  // calculated.
  _progressFilledRounded->SetProgress(target > 0 ? shell::CommonFunctions::CalculateProgress(stars, target) : 1, false);
}

// A row short of its target, say with 20 stars of 30, has its button disabled. A claimed row is
// only faded: a tap on it ends in the dialog's `TryReceiveTask`, which finds nothing to claim.
void DailyTasksItem::UpdateState() {
  const DailyTasks& daily = Player().DailyTasks();
  if (daily.IsReceiveTask(*_taskData)) {
    _fadingObject->Fade(kReceivedFade);
  } else if (daily.CheckAvailableToReceive(*_taskData)) {
    _substrate->SetColor(_availableTocompletedColor);
  } else {
    _buttonEventHandler->SetEnable(false);
  }
}

void DailyTasksItem::TryReceiveTask() {
  _dialog->TryReceiveTask(this, 0, {});
}

bool DailyTasksItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!Interactable::GameObjectClickHandler(selectedObj)) return false;
  // A dialog that leaves at the end of the day has handed its tasks to the end dialog, which pays them.
  if (IsPressed(selectedObj, _button) && !_dialog->WillBeHide()) TryReceiveTask();
  return true;
}

// Growing, folding and unfolding share `_scaleLtd`, and the running tween is cancelled first so
// that two do not pull at the scale together.
void DailyTasksItem::SetScale(Vec2 scale, float time, float delay, Action onComplete, Action onUpdate, Ease ease) {
  _scaleLtd.Cancel();
  _scaleLtd = Tween::Scale(this, scale, time).Delay(delay).Ease(ease);
  _scaleLtd.OnUpdate(std::move(onUpdate)).OnComplete(std::move(onComplete));
}

void DailyTasksItem::Show(Action onComplete, Action onUpdate) {
  UpdateState();
  SetScale(kOne, kFoldTime, 0, std::move(onComplete), std::move(onUpdate), Ease::InExpo);
}

// The width stays and the height goes to 0, while `onUpdate` lets the list close up as the row
// shrinks. Without a tile the row folds at once and `delay` is not used.
void DailyTasksItem::PlayTakeRewardAnimation(float delay, Action onComplete, Action onUpdate) {
  const auto fold = [this, onComplete, onUpdate] {
    SetScale({1, 0}, kFoldTime, 0, onComplete, onUpdate, Ease::InExpo);
  };
  if (_dailyTaskRewardItem) {
    _dailyTaskRewardItem->PlayTakeRewardAnimation(delay, {this, fold});
  } else {
    fold();
  }
}

}  // namespace game::hud
