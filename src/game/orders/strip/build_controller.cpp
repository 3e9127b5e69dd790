/*
 * Creates, refreshes or removes the build prompt when stars, castle building or the list of orders
 * change. UpdateBuildEventItems does nothing while locked, and waits while the orders are not all
 * in their default state; Update then repeats the call until it gets through.
 */
#include "game/orders/strip/build_controller.h"

#include "game/castle/locations/locations_controller.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/build_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/user.h"
#include "game/shell/main_controller.h"
#include "game/shell/text/text_manager.h"

namespace game::orders {

namespace {

constexpr std::string_view kBuildItemPath = "Scene/Screens/Game/Events/BuildEventItem";
constexpr int kStarCapTextId = 40;
constexpr float kMessageDelay = 1.7f;

}  // namespace

void BuildController::Init() {
  // Accepts and ignores any arguments, so one handler fits events with different signatures.
  const auto update = [this](auto&&...) { UpdateBuildEventItems(true); };
  Player().OnChangeStarCount.Add({this, &BuildController::UpdateBuildEventItems});
  Locations()._OnStartBuildObject.Add({this, update});
  Locations()._OnStartBuildPersonObject.Add({this, update});
  Strip().TasksController()->OnRemoveTask.Add({this, update});
  App().DeferExecution(1, {this, [this] { UpdateBuildEventItems(false); }});
}

void BuildController::Update() {
  // The retry is animated even if the call that had to wait was not.
  if (_needWaitAllTasksDefaultState) UpdateBuildEventItems(true);
}

void BuildController::UpdateBuildEventItems(bool smoothly) {
  // Comes before the flag is set, so a wait begun earlier survives the lock and is resumed by
  // Update.
  if (_lockUpdateBuildEvents) return;
  _needWaitAllTasksDefaultState = !Strip().TasksController()->CheckAllTasksDefaultState();
  if (_needWaitAllTasksDefaultState) return;

  const auto ready = Locations().GetLocationObjectsSettingsReadyForBuild();
  if (ready.empty()) {
    // The member is emptied before the removal starts, so code run by the removal already finds no
    // prompt.
    if (_buildItem) Strip().RemoveEventItem(std::exchange(_buildItem, nullptr), smoothly);
  } else if (_buildItem) {
    _buildItem->UpdateItem(ready);
  } else {
    _buildItem = Strip().CreateEventItem<orders::BuildItem>(SlotType::kBuild, kBuildItemPath,
                                                            [&](orders::BuildItem& item) { item.Init(ready); });
    if (_buildItem) Strip().ShowEventItem(_buildItem, smoothly);
  }
  if (_buildItem) UpdateMessage(smoothly);
}

void BuildController::UpdateMessage(bool smoothly) {
  if (!merge::GameHelper::CheckIfCollectedMaxCountStar()) {
    if (_buildItem->MessagePanelShowNow()) _buildItem->HideMessage(smoothly);
    return;
  }
  const bool hasOrders = Strip().TasksController()->GetCountActiveTasks({TypeTask::Default, TypeTask::Special}) > 0;
  // A message already on show stays, even if orders return, for as long as the star cap holds.
  if (hasOrders || _buildItem->MessagePanelShowNow()) return;
  _buildItem->SetMessage(shell::GetText(kStarCapTextId));
  _buildItem->ShowMessage(smoothly, kMessageDelay);
}

}  // namespace game::orders
