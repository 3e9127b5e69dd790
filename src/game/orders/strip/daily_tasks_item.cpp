/*
 * Draws the strip button for the daily tasks and opens their dialog on a click. The controller is
 * handed over in `Init`, which must run before the first click, since the click goes straight to
 * it. The picture changes only when `UpdateRewardItem` is given another task, and the badge when
 * its count is asked for again, while the time text is read anew on every tick.
 */
#include "game/orders/strip/daily_tasks_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/hud/daily_tasks/daily_tasks.h"
#include "game/hud/daily_tasks/daily_tasks_reward_item.h"
#include "game/orders/data/daily_task_settings.h"
#include "game/orders/strip/daily_tasks_controller.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/ui/decorations/blink_object.h"
#include "game/ui/widgets/counter.h"

namespace game::orders {

namespace {

constexpr float kChangeTime = 0.2f;
constexpr int kCountBlinks = 2;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.2f;

}  // namespace

REGISTER_CLASS_AS(DailyTasksItem, "Events.DailyTasksItem");

void DailyTasksItem::Describe(Fields<DailyTasksItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &DailyTasksItem::_button);
  fields.Required("_rewardItemContainer", &DailyTasksItem::_rewardItemContainer);
  fields.Required("_timeText", &DailyTasksItem::_timeText);
  fields.Required("_blinkObject", &DailyTasksItem::_blinkObject);
  fields.Required("_counter", &DailyTasksItem::_counter);
}

void DailyTasksItem::Init(Ref<DailyTasksController> controller) {
  // The base's overload, which records the root's resting scale before anything animates it.
  Init();
  _dailyTasksController = controller;
  ListenTo(_button);
  UpdateRewardItem(Player().DailyTasks().GetCurrentTask(), false);
  UpdateCountAvailableCompleteTasks(false);
}

void DailyTasksItem::Tick() {
  EventItem::Tick();
  _timeText->SetText(shell::CommonFunctions::TimeString(Player().DailyTasks().time));
}

void DailyTasksItem::UpdateRewardItem(std::shared_ptr<const hud::TaskData> taskData, bool smoothly) {
  // Compares pointers, so another object with the same contents still rebuilds the picture.
  if (taskData == _currentTaskData) return;
  const Ref<DailyTaskSettings> settings = DailyTaskSettings::Load(taskData->nameTask, taskData->isAdditional);
  // Leaves before `_currentTaskData` is set, so the old picture stays and a later call with the
  // same task tries again.
  if (!settings) return shell::Log::Assert("not found daily task {}", taskData->nameTask);
  _currentTaskData = std::move(taskData);

  const Ref<hud::DailyTasksRewardItem> old = _dailyTasksRewardItem;
  if (old) {
    old->SetAlpha(0, kChangeTime, 0, {}, Ease::Linear);
    // The callback holds the old picture itself, because `_dailyTasksRewardItem` is about to point
    // to its successor.
    old->SetScaleRoot(0, kChangeTime, 0, {old, [old] { Destroy(old->Node()); }}, Ease::InBack);
  }

  const auto picture = hud::DailyTasksRewardItem::Create(settings->GetRewardSettings(), _rewardItemContainer);
  _dailyTasksRewardItem = picture;
  if (!picture) return;
  picture->DisableCountText();
  picture->SetScaleChecker(0);
  picture->DisableCanvas();
  if (!smoothly) return;
  const float delay = old ? kChangeTime : 0;
  // Hidden at once, or the new picture would stand at full size over the old one during the delay.
  picture->SetAlpha(0);
  picture->SetScaleRoot(0);
  picture->SetAlpha(1, kChangeTime, delay, {}, Ease::Linear);
  picture->SetScaleRoot(1, kChangeTime, delay, {}, Ease::Linear);
}

void DailyTasksItem::UpdateCountAvailableCompleteTasks(bool smoothly) {
  _counter->SetCount(static_cast<int>(Player().DailyTasks().GetTasks(true, true).size()), smoothly);
}

void DailyTasksItem::PlayBlink(float delay) {
  _blinkObject->Play(kCountBlinks, kBlinkScale, kBlinkTime, delay);
}

// An accepted click counts as handled even when it missed `_button`; only a refused one gives
// false.
bool DailyTasksItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _dailyTasksController->OpenDailyTasksDialog(0);
  return true;
}

void DailyTasksItem::SetSortingLayer(std::string_view layer) {
  EventItem::SetSortingLayer(layer);
  _counter->SetSortingLayer(layer);
}

void DailyTasksItem::SetSortingOrder(int order) {
  EventItem::SetSortingOrder(order);
  // At the strip's button order of 200 the badge draws at 600, above the orders' 500.
  _counter->SetSortingOrder(order + kCounterOrder);
}

}  // namespace game::orders
