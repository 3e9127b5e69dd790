/*
 * Keeps the strip's orders in step with the main board. Init subscribes to the board's events,
 * restores the saved orders, tries to add new ones and matches them all. After that, an item
 * merged, added, forgotten or removed runs the match again, and a created item tries for new
 * orders. CreateTaskItem and RemoveTaskItem fill and empty _taskItems and _sortingItems together.
 * A completion passes through OnStartCompleteTask, OnFlyItemToTaskCompleted and OnEndCompleteTask
 * in that order.
 */
#include "game/orders/tasks_controller.h"

#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/events/merge_activities/merge_activities_controller.h"
#include "game/events/merge_activities/merge_activities_settings.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/data/tasks_settings.h"
#include "game/orders/generation/strip_task_world.h"
#include "game/orders/generation/task_generator.h"
#include "game/orders/strip/build_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/views/reward_item.h"
#include "game/orders/views/sub_task_item.h"
#include "game/orders/views/task_item.h"
#include "game/profile/main_game_field.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/shell/main_controller.h"
#include "game/shell/settings/game_settings.h"
#include "game/store/sale_data.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/tutorial/tutorial_controller.h"

namespace game::orders {

namespace {

constexpr std::string_view kTaskItemPath = "Scene/Screens/Game/Events/Tasks/TaskItem";

// The academy and the jumping contest save their own orders.
const TasksController::Kinds kSavedKinds = {TypeTask::Default, TypeTask::Special};

void Save() {
  board::BoardScreen().Save(true);
}

// A saved order may name a person or an item that an update has since taken out of the game.
bool CanBeShown(const TaskData& task) {
  const auto exists = [](const auto& request) { return static_cast<bool>(request->FindItemSettings()); };
  // One missing item rejects the whole order, even if its other requests can still be resolved.
  return Assets::Load<SceneObject>(GetTaskPersonPath(task.GetPersonName())) &&
         std::ranges::all_of(task.GetSubTasks(), exists);
}

std::vector<events::MergeActivities::ItemSettings> GetAddingRewardForMergeActivitiesByDifficultyTask(int difficulty) {
  const auto settings = events::MergeActivitiesController::Instance()->GetActiveMergeActivitiesSettings();
  // An empty list means either no running activity or no rows for this difficulty;
  // UpdateMergeActivitiesRewards takes the extras off in both cases.
  if (!settings) return {};
  return settings->GetItemSettingsByDifficulty(difficulty);
}

}  // namespace

// The generator's world receives `this` while the controller is still being built. _generator is
// the first field, so the lists and flags after it are not initialised yet, and the constructors
// called here must not read them.
TasksController::TasksController()
    : _generator(std::make_unique<TaskGenerator>(std::make_unique<StripTaskWorld>(this))) {}

// Defined here because the header only declares TaskGenerator, and unique_ptr needs the full type
// to delete it.
TasksController::~TasksController() = default;

void TasksController::Log(std::string_view message) {
  if (shell::GameSettings::Instance().EnableLoggingTaskController) shell::Log::Message("[TasksController]{}", message);
}

void TasksController::Init() {
  board::MainGameField& field = board::MainBoard();
  const auto rematch = [this](auto&&) { UpdateCompletedAndSortingTaskItems(true); };
  field.OnMerge.Add({this, rematch});
  field.OnAddItem.Add({this, rematch});
  field.OnForgetItem.Add({this, rematch});
  field.OnRemoveItem.Add({this, rematch});
  field.OnCreateItem.Add({this, [this](auto&&) { OnCreateItem(); }});
  Player().SaleData().OnGenerate.Add({this, &TasksController::UpdateSaleMarkers});
  Player().SaleData().OnBoughtItem.Add({this, &TasksController::UpdateSaleMarkers});

  // The saved orders and the difficulty pool have to be back before the creation pass, and the
  // match comes last so that it covers saved and new orders alike.
  LoadTasks();
  TryCreateNewTask(false, false);
  UpdateCompletedAndSortingTaskItems(false);
  _wasInitialize = true;
}

void TasksController::OnCreateItem() {
  // While an order is finished, its view asks for the next pass.
  if (GetCountRemovingTask() == 0) TryCreateNewTask(true, true);
}

// ---- Loading and saving

void TasksController::LoadTasks() {
  const profile::GameFields::MainGameField& saved = Player().GetMainGameField();
  for (const std::string& text : saved.GetTasksData()) {
    const std::shared_ptr<TaskData> task = TaskData::Deserialize(text);
    // Text that cannot be read and kinds outside kSavedKinds are skipped silently; only a missing
    // person or item is logged.
    if (!task || std::ranges::count(kSavedKinds, task->GetTypeTask()) == 0) continue;
    if (CanBeShown(*task)) {
      CreateTaskItem(task, false, false, false);
    } else {
      shell::Log::Assert("not found person or item of task {}", text);
    }
  }
  _generator->Pool().SetCards(saved.GetProbabilityPoolDifficultyTask());
  // Set last, because each CreateTaskItem above asks for a save while the list is still partial.
  // With three saved orders, writing after the first would keep one and lose two, and the pool's
  // cards would not be restored yet either.
  _availablePrepareSave = true;
}

void TasksController::PrepareForSave() {
  std::vector<std::string> texts;
  // Only open orders are written, so one whose completion has started does not come back after a
  // restart.
  for (const auto& task : GetTaskData(true, true, kSavedKinds)) texts.push_back(task->Serialize());
  Player().GetMainGameField().SetTasksData(std::move(texts));
  Player().GetMainGameField().SetProbabilityPoolDifficultyTask(_generator->Pool().Cards());
}

// ---- Making and removing orders

void TasksController::TryCreateNewTask(bool smoothly, bool needShow) {
  _generator->TryCreateNewTask(smoothly, needShow);
}

void TasksController::TryCreateAcademyTask(bool needShow, bool smoothly) {
  _generator->TryCreateAcademyTask(needShow, smoothly);
}

void TasksController::TryCreateJumpingContestTournamentTask(bool needShow, bool smoothly) {
  _generator->TryCreateJumpingContestTournamentTask(needShow, smoothly);
}

std::vector<std::string> TasksController::GetFreePersonNameForTask(bool filterByAvailableItems) const {
  std::vector<std::string> names;
  for (const auto& person : _generator->GetFreePersonSettingsForTask(filterByAvailableItems)) {
    names.push_back(person->GetPersonName());
  }
  return names;
}

// Gives the order a view, either by taking over the finished view of the same person or by making
// a new one with its own slot. A takeover leaves both lists as they are and ignores `needShow` and
// `smoothly`, since the view is already on the strip.
void TasksController::CreateTaskItem(std::shared_ptr<TaskData> taskData, bool isNewTask, bool needShow, bool smoothly) {
  taskData->SetNewTask(isNewTask);
  Ref<TaskItem> view = GetWillBeRemoveTaskItemByPerson(taskData->GetPersonName());
  // Once GetRemoveNow is set the view can no longer be taken over, and the same person gets a
  // second view beside it.
  if (view && !view->TaskData()->GetRemoveNow()) {
    view->Reinitialize(taskData);
  } else {
    view =
        Strip().CreateEventItem<TaskItem>(SlotType::kTask, kTaskItemPath, [&](TaskItem& item) { item.Init(taskData); });
    _sortingItems.push_back(view->SortingItem());
    _taskItems.push_back(view);
    if (needShow) Strip().ShowEventItem(view, smoothly);
  }
  // Needed for a view taken over as well, as the extras are not part of the TaskData it was given.
  TryCreateRewardForMergeActivities(view);
  Strip().ForceRebuildScrollRect();
  Log(fmt::format("[CREATE TASK] personName {} typeTask : {} difficulty : {}", taskData->GetPersonName(),
                  EnumName(taskData->GetTypeTask()), taskData->GetDifficulty()));
  // Restored orders pass false and raise nothing, so listeners hear only of orders that are really
  // new.
  if (isNewTask) OnCreateNewTask.Raise();
  Save();
}

void TasksController::RemoveTaskItem(Ref<TaskItem> taskItem) {
  // A view that is no longer in the list ends the call here, which makes a second removal
  // harmless.
  if (!taskItem || std::erase(_taskItems, taskItem) == 0) return;
  // Fetched before anything is destroyed, because the slot has to leave _sortingItems and the
  // strip before its node goes.
  const Ref<SortingItem> slot = taskItem->SortingItem();
  std::erase(_sortingItems, slot);
  Strip().RemoveSortingItem(slot);
  DestroyImmediate(slot->Node());
  // Runs a sort that had to wait for this order; both lists are already without it.
  if (_needSortingTask) SortingTask(true);
  Save();
}

void TasksController::ForceCompleteTaskItemByType(const Kinds& kinds) {
  // Loops over a copy, so ForceComplete may change _taskItems meanwhile. An empty `kinds` would
  // end every open order.
  for (const Ref<TaskItem>& view : GetTaskItems(true, true, kinds)) view->ForceComplete();
}

// ---- What running activities add to the orders

// These extras live on the view alone, so they are never saved and end with the activity.
void TasksController::TryCreateRewardForMergeActivities(Ref<TaskItem> taskItem) {
  for (const auto& row : GetAddingRewardForMergeActivitiesByDifficultyTask(taskItem->TaskData()->GetDifficulty())) {
    RewardData reward = merge::GameHelper::CreateRewardItem(row.itemSettings);
    // The note is the only mark that tells these extras from the order's own rewards;
    // UpdateMergeActivitiesRewards finds and removes them by it.
    reward.SetNote(RewardItem::kMergeActivitiesNote);
    taskItem->CreateCustomRewardItem(reward, row.count);
  }
}

void TasksController::UpdateMergeActivitiesRewards() {
  for (const Ref<TaskItem>& view : GetTaskItems(true, false)) {
    if (GetAddingRewardForMergeActivitiesByDifficultyTask(view->TaskData()->GetDifficulty()).empty()) {
      // Views that already carry the note fall through both branches, so repeated calls add
      // nothing twice: with two rows, the first call adds two rewards and the next none.
      view->TryRemoveRewardByNote(true, RewardItem::kMergeActivitiesNote);
    } else if (view->GetRewardItemsByNote(RewardItem::kMergeActivitiesNote).empty()) {
      TryCreateRewardForMergeActivities(view);
    }
  }
}

void TasksController::UpdateTasksWidgets() {
  for (const Ref<TaskItem>& view : GetTaskItems(true, false)) view->UpdateWidgets();
}

void TasksController::UpdateSaleMarkers() {
  for (const Ref<TaskItem>& view : _taskItems) view->UpdateSaleMarkers();
}

// ---- Matching

void TasksController::UpdateCompletedAndSortingTaskItems(bool smoothly) {
  UpdateTaskItemsCompleted(smoothly);
  UpdateItemCheckersInGameField(smoothly);
  SortingTask(smoothly);
}

// Each order is matched on its own: a board item serves one request of an order, but may serve several orders.
void TasksController::UpdateTaskItemsCompleted(bool smoothly) {
  const board::Items items = board::MainBoard().GetAllItems();
  for (const Ref<TaskItem>& view : GetTaskItems(true, true)) {
    for (const Ref<SubTaskItem>& request : view->GetSubTaskItems()) {
      // Takes the first free board item of the requested kind. If an order asks for the same item
      // twice and the board holds one, the first request reserves it and the second finds none.
      const auto match = std::ranges::find_if(items, [&](const Ref<board::Item>& item) {
        return item->ItemSettings() == request->ItemSettings() && item->IsAvailableForTask() &&
               !item->ReservedForTasks();
      });
      if (match != items.end()) (*match)->SetReservedForTasks(true);
      // Null is passed on too, so that a match from an earlier pass does not outlive its item.
      request->SetItemFromField(match != items.end() ? *match : nullptr);
    }
    view->UpdateCompleteState(smoothly);
    // Clears the reservations before the next order is matched; left set, they would hide these
    // items from it.
    for (const Ref<board::Item>& item : items) item->SetReservedForTasks(false);
  }
}

void TasksController::UpdateItemCheckersInGameField(bool smoothly) {
  const SettingsList requested = GetAllSubTaskItemSettings(true, true);
  for (const Ref<board::Item>& item : board::MainBoard().GetAllItems()) {
    // Items that are leaving, dragged or moving keep the state they have until a later pass.
    if (item->GetWillBeRemove() || item->GetDrag() || item->IsMove()) continue;
    // Goes by kind, not by the matches made above: one request for an item marks all three equal
    // copies on the board.
    if (item->IsAvailableForTask() && std::ranges::count(requested, item->ItemSettings()) > 0) {
      item->CompletedToTaskState(smoothly);
    } else {
      item->NotCompletedToTaskState(smoothly);
    }
  }
}

// ---- The steps of a completion

void TasksController::OnStartCompleteTask(Ref<TaskItem> taskItem) {
  // Stays set until OnEndCompleteTask, and IsPlayNowTaskComplete reports it meanwhile.
  _isPlayNowTaskComplete = true;
  _generator->History().AddTaskInHistory(*taskItem->TaskData());
  Player().IncrementCountCompleteTasks();
  App().TutorialController().OnCompleteTask();
  tournaments::TournamentsController::Instance()->OnCompleteTask(taskItem->TaskData()->GetCountStar());
  // Build events stay locked until OnFlyItemToTaskCompleted, so a start has to be followed by that
  // step.
  Strip().BuildController()->LockUpdateBuildEvents(true);
  // Comes after the history, the count and the tournament have taken in the completion.
  Save();
}

void TasksController::OnFlyItemToTaskCompleted() {
  Strip().BuildController()->LockUpdateBuildEvents(false);
  Strip().BuildController()->UpdateBuildEventItems(true);
}

void TasksController::OnEndCompleteTask() {
  // Cleared first, so that the match, the tutorial and the listeners of OnRemoveTask already see
  // the completion as over.
  _isPlayNowTaskComplete = false;
  UpdateCompletedAndSortingTaskItems(true);
  App().TutorialController().OnEndCompleteTask();
  OnRemoveTask.Raise();
}

}  // namespace game::orders
