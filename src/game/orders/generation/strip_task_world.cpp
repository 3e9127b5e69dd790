/*
 * Answers the order generator from the live game: the controller holds the orders, the main board
 * the chips, and the academy and the contest their own orders and persons. Nothing is cached here,
 * so a question asked again within one pass sees what the pass has changed. The only state is the
 * reference to the controller.
 */
#include "game/orders/generation/strip_task_world.h"

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/merge/game_helper_orders.h"
#include "game/orders/strip/academy_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/profile/user.h"
#include "game/side_events/academy/academy.h"
#include "game/tournaments/tournaments_controller.h"

namespace game::orders {

namespace {

using board::MainBoard;

tournaments::JumpingContestTournament& Contest() {
  return *tournaments::TournamentsController::Instance()->localTournaments.jumpingContestTournament;
}

// Returns a reference so that reading and writing share one choice of field. Any kind other than
// the academy ends at the contest, so only the two activity kinds may be passed.
std::string& PersonOf(TypeTask kind) {
  return kind == TypeTask::Academy ? Player().Academy().currentPersonName : Contest().currentPersonName;
}

}  // namespace

TaskList StripTaskWorld::GetAllTasks() const {
  // Finished orders belong in this list too, because the generator sorts out states itself and a
  // leaving order still occupies its person.
  return _controller->GetTaskData(false, false);
}

void StripTaskWorld::ShowNewTask(std::shared_ptr<TaskData> task, bool needShow, bool smoothly) {
  _controller->CreateTaskItem(std::move(task), true, needShow, smoothly);
}

board::ItemSettingsList StripTaskWorld::GetObtainableItems() const {
  return merge::GameHelper::GetAvailableItemsForTasks();
}

std::vector<ITaskWorld::LooseChip> StripTaskWorld::GetLooseChips() const {
  std::vector<LooseChip> chips;
  for (const Ref<board::Item>& chip : MainBoard().GetItemsByType<board::Item>(board::TypeItem::Chip)) {
    // Equal chips give an entry each, with their own live times.
    if (chip->CheckAvailableDrag()) chips.push_back({chip->ItemSettings(), chip->GetLiveTime()});
  }
  return chips;
}

int StripTaskWorld::GetMaxLiveTime(Ref<board::ItemSettings> settings) const {
  return MainBoard().GetMaxLiveTimeByItemSettings(settings);
}

float StripTaskWorld::GetBoardFullness() const {
  return MainBoard().GetBoardFullness();
}

std::shared_ptr<TaskData> StripTaskWorld::GetActivityTask(TypeTask kind) const {
  if (kind == TypeTask::Academy) {
    // The academy decides for itself whether an order is due, while the contest only has to be
    // active. Null tells the generator to make nothing for this activity now.
    const Ref<AcademyController> academy = Strip().AcademyController();
    return academy->CheckNeedCreateTask() ? academy->GetCurrentTaskData() : nullptr;
  }
  const bool isRunning = Contest().jumpingContestTournamentState == tournaments::JumpingContestTournamentState::Active;
  return isRunning ? Contest().GetCurrentTaskData() : nullptr;
}

std::string StripTaskWorld::GetActivityPerson(TypeTask kind) const {
  return PersonOf(kind);
}

void StripTaskWorld::SetActivityPerson(TypeTask kind, const std::string& personName) {
  // The name is stored with the activity, where the next order of the same kind finds it.
  PersonOf(kind) = personName;
}

}  // namespace game::orders
