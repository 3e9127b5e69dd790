/*
 * Runs a timed event: a row of orders with gifts along the way. `ActiveMode` makes the orders and
 * gifts and starts the clock, `FinishMode` marks the end, and `DisableMode` clears everything for
 * another run. The orders are held in memory and, serialized, in the main game field, from which
 * `Init` restores them; the remaining progress is in the described fields. Changes of state are
 * saved first and then raised to listeners.
 */
#include "game/side_events/academy/academy.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "game/events/activities_controller.h"
#include "game/merge/game_helper_orders.h"
#include "game/profile/analytics/dev_to_dev_analytics.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/side_events/academy/academy_series.h"
#include "game/side_events/academy/academy_settings.h"

namespace game::side_events {
namespace {

// Two days, in seconds.
constexpr double kActiveTime = 48 * 3600;
constexpr int kFirstLevel = 218;

}  // namespace

void Academy::Describe(Fields<Academy>& fields) {
  fields.Optional("typeState", &Academy::typeState);
  fields.Optional("time", &Academy::time);
  fields.Optional("currentTaskIndex", &Academy::currentTaskIndex);
  fields.Optional("currentPersonName", &Academy::currentPersonName);
  fields.Optional("lastTaskIndex", &Academy::lastTaskIndex);
  fields.Optional("indexReceivedReward", &Academy::indexReceivedReward);
  fields.Optional("middleIdRewards1", &Academy::middleIdRewards1);
  fields.Optional("middleIdRewards2", &Academy::middleIdRewards2);
  fields.Optional("finalIdRewards", &Academy::finalIdRewards);
  fields.Optional("needOpenForceDialog", &Academy::needOpenForceDialog);
}

void Academy::Init() {
  LoadTasks();
  _wasInitialized = true;
}

void Academy::UpdateTime(double deltaTime, bool /*afterLoadGame*/, bool /*afterFocus*/) {
  if (!IsActive() || time <= 0) return;
  time -= deltaTime;
  if (time > 0) return;
  // Removes the overshoot: 10 seconds left and a step of 30 would otherwise leave -20. The state
  // is already finished and saved when the listeners of the event below hear of it.
  time = 0;
  FinishMode();
  OnTimeIsUp.Raise();
}

// ---- The run

bool Academy::IsAvailable() const {
  return Player().userLevel >= kFirstLevel;
}

void Academy::ActiveMode() {
  Reset();
  GenerateTasks();
  GenerateRewards();
  // Leaves before the dialog flag, the time and the state are set, so a start without orders does
  // not open an empty event.
  if (_tasks.empty()) return shell::Log::Assert("[Academy] No order could be made");
  SetNeedOpenForceDialog(true);
  // Set before the state, because SetTypeState saves the player and raises the update, and both
  // should find the full time.
  time = kActiveTime;
  SetTypeState(TypeState::Active);
  App().ActivitiesController().OnEnableAcademy();
}

void Academy::FinishMode() {
  SetTypeState(TypeState::Finished);
  SetNeedOpenForceDialog(true);
}

void Academy::DisableMode() {
  Reset();
  time = 0;
  SetTypeState(TypeState::Disable);
  // Reset empties only the list in memory; orders left here would come back with the next
  // LoadTasks.
  Player().GetMainGameField().ClearAcademyTasksData();
  App().ActivitiesController().OnDisableAcademy();
  Analytics().CustomEvent("finish_academy");
}

void Academy::Reset() {
  currentTaskIndex = lastTaskIndex = indexReceivedReward = 0;
  // -1 marks a gift that is not chosen, and it stays when the settings offer too few.
  middleIdRewards1 = middleIdRewards2 = finalIdRewards = -1;
  currentPersonName.clear();
  _tasks.clear();
}

bool Academy::CheckNeedOpenEndDialog() const {
  return IsActive() && (time <= 0 || !CheckHaveAvailableTask());
}

void Academy::SetTypeState(TypeState state) {
  typeState = state;
  Player().Save(true);
  OnUpdateState.Raise();
}

void Academy::SetNeedOpenForceDialog(bool value) {
  needOpenForceDialog = value;
  Player().Save(true);
}

// ---- Orders

void Academy::GenerateTasks() {
  _tasks = AcademySeries::Generate(Player().GetCurrentLocationId(), merge::GameHelper::GetAvailableItemsForTasks());
  // An empty result is not stored; ActiveMode tests the list for it and gives up.
  if (!_tasks.empty()) SaveTasks();
}

void Academy::LoadTasks() {
  _tasks.clear();
  for (const std::string& text : Player().GetMainGameField().GetAcademyTasksData()) {
    // An entry that gives no order is passed over, and the others keep their sequence.
    if (auto task = orders::TaskData::Deserialize(text)) _tasks.push_back(std::move(task));
  }
}

void Academy::SaveTasks() const {
  std::vector<std::string> texts;
  for (const auto& task : _tasks) texts.push_back(task->Serialize());
  Player().GetMainGameField().SetAcademyTasksData(std::move(texts));
}

std::shared_ptr<orders::TaskData> Academy::GetCurrentTaskData() const {
  if (currentTaskIndex >= 0 && CheckHaveAvailableTask()) return _tasks[static_cast<size_t>(currentTaskIndex)];
  shell::Log::Assert("[Academy] No order at {}", currentTaskIndex);
  return nullptr;
}

int Academy::GetTaskId(const std::shared_ptr<orders::TaskData>& task) const {
  // Compares pointers, so an equal copy of an order is not found. The ids count from 1: the first
  // order gives 1, an unknown one -1.
  const auto found = std::ranges::find(_tasks, task);
  return found == _tasks.end() ? -1 : static_cast<int>(found - _tasks.begin()) + 1;
}

void Academy::IncrementTaskIndex(bool byCurrent) {
  int& index = byCurrent ? currentTaskIndex : lastTaskIndex;
  // Stops at the count, one past the last order: with 5 orders the index goes 4, 5, 5.
  index = std::min(index + 1, GetCountTasks());
  Analytics().CustomEvent("complete_academy_task");
  Player().Save(true);
}

void Academy::SetLastTaskIndex(int index) {
  lastTaskIndex = index;
  Player().Save(true);
}

float Academy::GetProgressAt(int count) const {
  // 2 of 8 orders give 0.25. The test for an empty list keeps the division from a zero; the result
  // is not capped at 1.
  return count < 1 || _tasks.empty() ? 0 : static_cast<float>(count) / static_cast<float>(_tasks.size());
}

// ---- Gifts

void Academy::GenerateRewards() {
  const AcademySettings& settings = AcademySettings::Instance();
  // A shortage here does not end the method, so the final gift is still chosen.
  if (settings.GetMiddleRewards().size() >= 2) {
    const AcademySettings::Packs picks = shell::ListExtensions::GetRandomItems(settings.GetMiddleRewards(), 2);
    // The id is kept and not the pack, since it is the id that the described fields store;
    // GetRewardSettingsByRewardIndex turns it back into rewards.
    middleIdRewards1 = settings.GetIdMiddleRewardSettings(picks[0]);
    middleIdRewards2 = settings.GetIdMiddleRewardSettings(picks[1]);
  } else {
    shell::Log::Assert("[Academy] Fewer than two middle gifts");
  }
  if (settings.GetFinalRewards().empty()) return shell::Log::Assert("[Academy] No final gift");
  finalIdRewards = settings.GetIdFinalRewardSettings(shell::ListExtensions::RandomItem(settings.GetFinalRewards()));
}

std::vector<int> Academy::GetAvailableRewardIndexForTake(bool byCurrent) const {
  std::vector<int> gifts;
  // Gifts are numbered from 1 in the order of their points. With points 3, 6 and 10, seven orders
  // done and gift 1 taken, the result is gift 2 alone.
  for (int gift = 1; const int point : GetRewardPoints()) {
    if (GetCountCompletedTask(byCurrent) >= point && gift > indexReceivedReward) gifts.push_back(gift);
    ++gift;
  }
  return gifts;
}

int Academy::GetCountAvailableRewards(bool byCurrent) const {
  return static_cast<int>(GetAvailableRewardIndexForTake(byCurrent).size());
}

// Takes the gift numbers that GetAvailableRewardIndexForTake gives; a number that belongs to no
// gift yields an empty list.
std::vector<Ref<profile::RewardSettings>> Academy::GetRewardSettingsByRewardIndex(int index) const {
  const AcademySettings& settings = AcademySettings::Instance();
  if (index == 1) return settings.GetMiddleRewardsSettingsByIds(middleIdRewards1);
  if (index == 2) return settings.GetMiddleRewardsSettingsByIds(middleIdRewards2);
  if (index == kFinalGift) return settings.GetFinalRewardsSettingsByIds(finalIdRewards);
  return {};
}

void Academy::SetIndexReceivedReward(int index) {
  // One number stands for all gifts taken: storing 2 makes gift 1 count as taken as well, so gifts
  // have to be taken in rising order.
  indexReceivedReward = index;
  if (IsAllRewardTakes()) FinishMode();
  Player().Save(true);
}

}  // namespace game::side_events
