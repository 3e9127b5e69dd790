// How the bot chooses the order to work on, and notices that it is getting nowhere.

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "game/devtools/bot/order_needs.h"
#include "game/devtools/game_play_test_controller.h"
#include "game/orders/views/task_item.h"
#include "game/shell/helpers/list_extensions.h"
#include "game/shell/log.h"

namespace game::devtools {
namespace {

constexpr int kStagnantDecisionsPerItem = 16;
constexpr int kMaxIdleDecisions = 2;
constexpr float kIdleWait = 1.6f;

}  // namespace

// Settles which order to work on, and returns false when there is none or the test has been
// stopped. The choice is made anew on each call, so an earlier order in the list takes over as
// soon as the field can supply it.
bool GamePlayTestController::PrepareTaskPlan() {
  RecordTaskActionResult();
  const std::vector<Ref<orders::TaskItem>> tasks = GetActiveTasks();
  // Walks a copy, because erasing an entry from the map itself would invalidate the loop's
  // iterator.
  for (const auto& entry : decltype(_taskProgress)(_taskProgress)) {
    if (!shell::ListExtensions::Contains(tasks, entry.first)) _taskProgress.erase(entry.first);
  }
  if (tasks.empty()) {
    _primaryTask = nullptr;
    return false;
  }

  const auto task = std::ranges::find_if(tasks, CanCreateTaskOnField);
  if (task == tasks.end()) {
    StopTesting("Нет доступного задания: не все требуемые предметы можно создать на текущем поле.");
    return false;
  }
  if (*task != _primaryTask) {
    _primaryTask = *task;
    // Lists cached in this frame may belong to the previous order. No frame has the number -1, so
    // both are built again.
    _cachedTasksNeedCompleteFrame = _cachedGameplayNeedCompleteFrame = -1;
    SetTaskStatus("Выбран первый доступный таск в порядке списка");
  }

  TaskProgress& progress = _taskProgress[_primaryTask];
  // Has to come before the checks below: a gain clears the deferral and the counters before these
  // can end the test.
  progress.Observe(GetTaskDeficit(_primaryTask));
  if (progress.Deferred && !progress.RetryNextRound) {
    StopTesting(fmt::format("Для первого доступного задания нет выполнимого действия. {} Последние действия: {}",
                            _taskStatus, GetRecentTaskActions()));
    return false;
  }

  const int countNeeded = static_cast<int>(GetItemsSettingsNeedCompleteForGameplay().size());
  // The limit grows with the needed items: 3 of them give max(64, 48) = 64, and 6 give 96.
  // ResumeNextRound acts only when both flags are set; it then clears them and raises Attempt, so
  // GetNeedSpawner starts from another item while the order stays the same.
  if (++progress.StagnantDecisions >=
      std::max(TaskProgress::MaxStagnantDecisions, kStagnantDecisionsPerItem * countNeeded)) {
    progress.Deferred = progress.RetryNextRound = true;
    progress.ResumeNextRound();
    SetTaskStatus("Меняем приоритет предметов, продолжаем первый доступный таск");
    shell::Log::Message("[GamePlayTest] Последние действия: {}", GetRecentTaskActions());
  }
  return !_isStopped;
}

// Bears two idle decisions since the last gain or new round. The third makes the deferral final,
// and the next PrepareTaskPlan stops the test unless the deficit has fallen by then or another
// order is chosen.
void GamePlayTestController::DeferCurrentTask(std::string_view reason) {
  if (!_primaryTask) return;
  TaskProgress& progress = _taskProgress[_primaryTask];
  if (++progress.IdleDecisions > kMaxIdleDecisions) {
    progress.Deferred = true;
    progress.RetryNextRound = false;
    SetTaskStatus(fmt::format("Переключение: {}", reason));
  }
  Pause(kIdleWait);
}

void GamePlayTestController::SetTaskStatus(std::string_view action) {
  std::vector<std::string> names;
  if (_primaryTask) {
    for (const Ref<board::ItemSettings>& item : GetTaskRequirements(_primaryTask)) names.push_back(item->GetItemName());
  }
  const std::string status = fmt::format("Цель: {}. {}", _primaryTask ? Join(names, ", ") : "нет", action);
  // The exchange stores the new status and returns the old one, so a repeated status is not logged
  // again.
  if (std::exchange(_taskStatus, status) != status) shell::Log::Message("[GamePlayTest] {}", status);
}

std::string GamePlayTestController::GetRecentTaskActions() const {
  return Join({_recentTaskActions.begin(), _recentTaskActions.end()}, " | ");
}

// Builds the list at most once a frame unless the mark is reset. The returned reference is to a
// member, so its content changes with the next rebuild.
const ItemSettingsList& GamePlayTestController::GetTasksSubTaskItemSettingsNeedComplete() {
  if (std::exchange(_cachedTasksNeedCompleteFrame, Time::FrameCount()) != Time::FrameCount()) {
    _cachedTasksNeedCompleteItems = _primaryTask ? GetOpenRequirements(_primaryTask) : ItemSettingsList();
  }
  return _cachedTasksNeedCompleteItems;
}

// Built from the list above, so a change of order has to reset both frame marks.
const ItemSettingsList& GamePlayTestController::GetItemsSettingsNeedCompleteForGameplay() {
  if (std::exchange(_cachedGameplayNeedCompleteFrame, Time::FrameCount()) != Time::FrameCount()) {
    _cachedGameplayNeedCompleteItems = ExpandFactoryNeeds(GetTasksSubTaskItemSettingsNeedComplete());
  }
  return _cachedGameplayNeedCompleteItems;
}

}  // namespace game::devtools
