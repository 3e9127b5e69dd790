/*
 * Ties the player's academy to the board screen. State changes reach UpdateState, which gives out
 * or closes the academy order, shows or hides the button and then looks for a due dialog. The
 * dialogs share one queue, and a queued one repeats its checks when its turn comes.
 */
#include "game/orders/strip/academy_controller.h"

#include "game/board/generators/game_screen.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/academy_item.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/user.h"
#include "game/shell/log.h"
#include "game/side_events/academy/academy.h"
#include "game/side_events/academy/academy_info_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::orders {

using TypeState = side_events::Academy::TypeState;
using ui::DialogsController;
using ui::TypeDialog;

namespace {

constexpr std::string_view kAcademyItemPath = "Scene/Screens/Game/Events/Academy/AcademyItem";

}  // namespace

void AcademyController::Init() {
  side_events::Academy& academy = Player().Academy();
  academy.Init();
  academy.OnUpdateState.Add({this, [this] { UpdateState(true); }});
  academy.OnTimeIsUp.Add({this, &AcademyController::CheckNeedOpenDialogs});
  // Picks up the state that the academy's Init left, as the listeners are added only after it.
  UpdateState(false);
}

void AcademyController::UpdateState(bool smoothly) {
  const TypeState state = Player().Academy().typeState;
  const Ref<TasksController> tasks = Strip().TasksController();
  if (state == TypeState::Active) {
    tasks->TryCreateAcademyTask(true, true);
    tasks->UpdateCompletedAndSortingTaskItems(true);
  } else {
    // In any state but Active, an academy order still on the strip is closed.
    tasks->ForceCompleteTaskItemByType({TypeTask::Academy});
  }

  if (state == TypeState::Disable) {
    // Only hidden: the reference stays, and the same button is shown again when the academy
    // returns.
    if (_academyItem) Strip().HideEventItem(_academyItem, smoothly);
    return;
  }
  // A finished academy keeps its button, which leads to the end dialog.
  if (!_academyItem) CreateAcademyItem();
  _academyItem->UpdateState();
  Strip().ShowEventItem(_academyItem, smoothly);
  CheckNeedOpenDialogs();
}

void AcademyController::CreateAcademyItem() {
  _academyItem = Strip().CreateEventItem<orders::AcademyItem>(SlotType::kAcademy, kAcademyItemPath,
                                                              [this](orders::AcademyItem& item) { item.Init(this); });
}

bool AcademyController::CheckNeedCreateTask() const {
  const side_events::Academy& academy = Player().Academy();
  return academy.typeState == TypeState::Active && academy.CheckHaveAvailableTask();
}

std::shared_ptr<TaskData> AcademyController::GetCurrentTaskData() const {
  // Callers should ask CheckNeedCreateTask first; without an order to give, this logs an assert
  // and returns null.
  if (CheckNeedCreateTask()) return Player().Academy().GetCurrentTaskData();
  shell::Log::Assert("the academy has no order to give");
  return nullptr;
}

void AcademyController::OnTaskComplete() {
  // Cleared before the index moves on, so that code run by IncrementTaskIndex no longer finds the
  // person of the finished order.
  Player().Academy().currentPersonName.clear();
  Player().Academy().IncrementTaskIndex(true);
}

void AcademyController::StartMoveStar(Ref<TaskItem> taskItem) {
  if (!_academyItem) return shell::Log::Assert();
  // This refresh and the dialog check are left to the callback, so they follow the star's flight
  // and do not run ahead of it.
  _academyItem->PlayStarFx(taskItem->Node().WorldPosition(), {this, [this] {
                                                                _academyItem->UpdateState();
                                                                CheckNeedOpenDialogs();
                                                              }});
}

// ---- Dialogs

void AcademyController::CheckNeedOpenDialogs() {
  const board::GameScreen& screen = board::BoardScreen();
  // A call that comes too early is dropped here; OnReadyForInteraction makes the check again.
  if (!screen.IsEnable() || !screen.IsReadyForInteraction()) return;
  const side_events::Academy& academy = Player().Academy();
  if (academy.needOpenForceDialog || academy.CheckNeedOpenEndDialog()) OpenAcademyDialog(0, false);
}

bool AcademyController::OpenAcademyDialog(float delay, bool skipInfoDialog) {
  const side_events::Academy& academy = Player().Academy();
  if (Dialogs().IsHaveDialog(TypeDialog::Academy)) return false;
  // With skipInfoDialog set, an open info dialog does not stand in the way of the academy dialog.
  if (!skipInfoDialog && Dialogs().IsHaveDialog(TypeDialog::AcademyInfo)) return false;
  if (academy.typeState == TypeState::Disable) return false;

  // The retry runs the whole method again, because the academy may have been disabled or a dialog
  // opened during the wait. It keeps skipInfoDialog but swaps the delay for the queue's own.
  const auto retry = [=, this] { return OpenAcademyDialog(DialogsController::kQueuedDelay, skipInfoDialog); };
  if (Dialogs().QueueIfBusy({this, retry}, ui::DialogQueue::academy)) return true;

  // A forced opening shows the introduction first. If the end dialog is due or skipInfoDialog is
  // set, the academy dialog opens directly.
  if (!skipInfoDialog && academy.needOpenForceDialog && !academy.CheckNeedOpenEndDialog()) {
    OpenAcademyInfoDialog(delay, false);
  } else {
    Dialogs().OpenDialog(TypeDialog::Academy, delay);
  }
  return true;
}

bool AcademyController::OpenAcademyEndInfoDialog(float delay) {
  if (Dialogs().IsHaveDialog(TypeDialog::AcademyInfo)) return false;
  const auto retry = [this] { return OpenAcademyEndInfoDialog(DialogsController::kQueuedDelay); };
  if (!Dialogs().QueueIfBusy({this, retry}, ui::DialogQueue::academy)) OpenAcademyInfoDialog(delay, true);
  return true;
}

void AcademyController::OpenAcademyInfoDialog(float delay, bool isEnd) {
  const auto dialog = Dialogs().CreateDialog(TypeDialog::AcademyInfo).As<side_events::AcademyInfoDialog>();
  if (!dialog) return shell::Log::Assert();
  if (isEnd) {
    dialog->InitEnd();
  } else {
    dialog->InitStart();
  }
  dialog->Show(delay);
}

}  // namespace game::orders
