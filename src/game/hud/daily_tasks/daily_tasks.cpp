/*
 * Runs the daily tasks: unlocks them by level, builds a timed set, counts stars towards it and
 * records what has been received. TryGenerate starts a fresh set and clock, while
 * TryAdditionalGenerate adds tasks to the current set and lets the clock run on. Both get their
 * tasks from AppendTasks. At start, Init decides whether the saved set is kept, extended or
 * replaced.
 */
#include "game/hud/daily_tasks/daily_tasks.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/class_registry.h"
#include "game/orders/data/configuration_task_settings.h"
#include "game/orders/data/daily_task_settings.h"
#include "game/orders/data/tasks_settings.h"
#include "game/profile/user.h"
#include "game/shell/helpers/common_functions.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::hud {

using orders::DailyTaskSettings;
using orders::DailyTasksFinalRewardSettings;

void TaskData::Describe(Fields<TaskData>& fields) {
  fields.Optional("id", &TaskData::id);
  fields.Optional("nameTask", &TaskData::nameTask);
  fields.Optional("countStar", &TaskData::countStar);
  fields.Optional("isAdditional", &TaskData::isAdditional);
}

void DailyTasks::Describe(Fields<DailyTasks>& fields) {
  fields.Optional("isAvailable", &DailyTasks::isAvailable);
  fields.Optional("isGenerated", &DailyTasks::isGenerated);
  fields.Optional("isAdditionalMode", &DailyTasks::isAdditionalMode);
  fields.Optional("time", &DailyTasks::time);
  fields.Optional("countCollectedStars", &DailyTasks::countCollectedStars);
  fields.Optional("tasks", &DailyTasks::tasks);
  fields.Optional("receivedTasks", &DailyTasks::receivedTasks);
  fields.Optional("finalRewardName", &DailyTasks::finalRewardName);
  fields.Optional("finalRewardReceived", &DailyTasks::finalRewardReceived);
  fields.Optional("needForceOpenDialog", &DailyTasks::needForceOpenDialog);
}

void DailyTasks::Init() {
  // A damaged document may list nulls.
  std::erase(tasks, nullptr);
  std::erase(receivedTasks, nullptr);

  // Below the level, the first set waits for a level-up. Otherwise TryMakeAvailable covers a
  // player who has not had the tasks yet, and TryNeedRegenerate brings a saved set up to date.
  if (Player().GetUserLevel() < _availableAfterUserLevel) {
    Player().OnChangeUserLevel.Add({this, &DailyTasks::TryMakeAvailable});
  } else {
    TryMakeAvailable();
    TryNeedRegenerate();
  }
  Player().OnIncrementCountStart.Add({this, &DailyTasks::CountStars});
}

void DailyTasks::TryMakeAvailable() {
  // The level listener is not removed here, so isAvailable keeps later level-ups from replacing
  // the set.
  if (isAvailable || Player().GetUserLevel() < _availableAfterUserLevel) return;
  isAvailable = true;
  TryGenerate();
}

void DailyTasks::UpdateTime(double deltaTime, bool /*afterLoading*/, bool /*afterFocus*/) {
  // Leaving early at zero makes OnTimeIsUp fire once per countdown. With 0.5 left and a step of 2,
  // time stops at 0 and the event is raised.
  if (time <= 0) return;
  time = std::max(0.0, time - deltaTime);
  if (time <= 0) OnTimeIsUp.Raise();
}

void DailyTasks::CountStars(int count) {
  if (!isAvailable || !isGenerated) return;
  countCollectedStars += count;
  Player().Save(true);
  OnCollectedStars.Raise();
  App().TutorialController().OnIncrementCountStartDailyTask();
}

void DailyTasks::TryNeedRegenerate() {
  // The check for an empty list matters: all_of is true when there are no tasks, which would pass
  // for a finished set.
  if (IsHaveTasks(time <= 0, true) || (CheckAvailableToReceiveFinalReward() && !tasks.empty())) {
    SetGenerated(true);
  } else if (time > 0) {
    TryAdditionalGenerate();
  } else {
    TryGenerate();
  }
}

void DailyTasks::TryGenerate() {
  // Cleared before AppendTasks, which numbers tasks from the list's size, so the new ids start at
  // 0.
  tasks.clear();
  receivedTasks.clear();
  isAdditionalMode = false;
  time = _activeTime;
  finalRewardReceived = false;
  AppendTasks(false);
  // Puts the task with the fewest stars first, as GetCurrentTask takes the front. Ids still follow
  // the loading order.
  std::ranges::stable_sort(tasks, {}, &TaskData::countStar);

  const auto finalRewards = Assets::LoadAll<DailyTasksFinalRewardSettings>(DailyTaskSettings::kFolder);
  if (finalRewards.empty()) shell::Log::Assert("[DailyTasks] No final reward settings found");
  finalRewardName = finalRewards.empty() ? "" : finalRewards.front()->GetName();

  // Set before SetGenerated, so that its save and its event already see the flag.
  needForceOpenDialog = true;
  SetGenerated(true);
}

void DailyTasks::TryAdditionalGenerate() {
  isAdditionalMode = true;
  if (IsHaveTasks(false, true)) return;
  // Leaves the time, the received tasks and the final reward as they are.
  AppendTasks(true);
  Player().Save(true);
}

void DailyTasks::AppendTasks(bool isAdditional) {
  // Stars collected for an earlier batch do not carry over to the new one.
  countCollectedStars = 0;
  const auto location = orders::TasksSettings::Instance().GetConfigurationTaskSetting(Player().GetCurrentLocationId());
  const float factor = location ? location->GetDailyTaskCoefficient() : 1;
  const std::string_view folder = isAdditional ? DailyTaskSettings::kAdditionalFolder : DailyTaskSettings::kFolder;
  for (const Ref<DailyTaskSettings>& settings : Assets::LoadAll<DailyTaskSettings>(folder)) {
    // A coefficient of 1.5 turns 22 stars into 33 before RoundToNearestFive is applied.
    const int scaled = ToInt(factor * static_cast<float>(settings->GetCountStar()));
    // The id is the list size before the push: after four ordinary tasks, the first additional one
    // gets id 4.
    tasks.push_back(std::make_shared<TaskData>(TaskData{.id = static_cast<int>(tasks.size()),
                                                        .nameTask = settings->GetName(),
                                                        .countStar = shell::CommonFunctions::RoundToNearestFive(scaled),
                                                        .isAdditional = isAdditional}));
  }
}

void DailyTasks::SetGenerated(bool value) {
  isGenerated = value;
  Player().Save(true);
  OnChangeGenerated.Raise();
}

TaskList DailyTasks::GetTasks(bool skipNotReady, bool skipReceived) const {
  // Erasing works on a copy of the list, so the member keeps its entries; the TaskData objects
  // themselves are shared.
  TaskList list = tasks;
  std::erase_if(list, [&](const std::shared_ptr<TaskData>& task) {
    return (skipNotReady && !IsReached(*task)) || (skipReceived && IsReceiveTask(*task));
  });
  return list;
}

std::shared_ptr<TaskData> DailyTasks::GetCurrentTask() const {
  const TaskList open = GetTasks(false, true);
  if (!open.empty()) return open.front();
  shell::Log::Assert("[DailyTasks] Every task is received");
  return nullptr;
}

bool DailyTasks::IsReceiveTask(const TaskData& task) const {
  // Compares by IsEquals, not by pointer, so a received entry that is a separate object can still
  // match.
  return std::ranges::any_of(receivedTasks, [&](const auto& received) { return received->IsEquals(task); });
}

bool DailyTasks::CheckAvailableToReceiveFinalReward() const {
  // A received task counts as done whatever IsReached says, which matters once AppendTasks has set
  // the star count back to zero.
  return !finalRewardReceived &&
         std::ranges::all_of(tasks, [this](const auto& task) { return IsReached(*task) || IsReceiveTask(*task); });
}

Ref<profile::RewardSettings> DailyTasks::LoadFinalReward() const {
  const std::string path = fmt::format("{}/{}", DailyTaskSettings::kFolder, finalRewardName);
  if (const auto settings = Assets::Load<DailyTasksFinalRewardSettings>(path)) return settings->GetRewardSettings();
  shell::Log::Assert("not found settings {}", finalRewardName);
  return nullptr;
}

void DailyTasks::ReceiveTask(std::shared_ptr<TaskData> task) {
  // Only records the task: it pays nothing and relies on the caller to pass one that is reached
  // and not yet received.
  receivedTasks.push_back(std::move(task));
  Player().Save(true);
  OnReceiveTask.Raise();
}

}  // namespace game::hud
