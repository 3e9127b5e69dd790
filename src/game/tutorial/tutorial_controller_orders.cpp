/*
 * Finds a move that brings the player closer to finishing an order and has the hand show it. The
 * general hint relies on OrderAdvice for a merge or a spawn, or points at an order that is ready.
 * The special orders are looked up by name, and their requests are searched for on the board, in
 * the box and in storage. The overlay remembers the target of the general hint, so
 * TryUpdateCompleteTask can compare it with fresh advice after the board changes. Delayed calls
 * repeat the same check with a delay of 0.
 */
#include <algorithm>

#include "game/board/generators/game_screen.h"
#include "game/board/generators/main_game_field.h"
#include "game/board/generators/spawner.h"
#include "game/board/generators/storage_controller.h"
#include "game/merge/game_helper_orders.h"
#include "game/merge/search_data.h"
#include "game/orders/box/box_controller.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/profile/user.h"
#include "game/tutorial/order_advice.h"
#include "game/tutorial/situation.h"
#include "game/tutorial/steps.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/ui/dialogs/dialogs_controller.h"

namespace game::tutorial {

using namespace Situation;

namespace {

using board::MainBoard;
using merge::SearchData;

// A player who has done more orders than this is given longer to think.
constexpr int kCountTasksOfBeginner = 2;
// Added once more than two orders are done: with 2 done a delay of 1 stays 1, with 3 done it
// becomes 3.
constexpr float kExtraDelay = 2;

// Compares the target recorded in the overlay with fresh advice. An overlay with none of the three
// targets recorded counts as still right and is left alone.
bool IsStillBestMove(const TutorialDialog& overlay) {
  if (!overlay.ItemsForCompleteTasks.empty()) {
    // The advice may list the pair in either order, so {A, B} still matches {B, A}, while a change
    // of one item makes the hint stale.
    return OrderAdvice::IsMergeAvailable(!MainBoard().IsHaveEmptyCells()) &&
           std::ranges::is_permutation(OrderAdvice::GetPairItemsToMerge(), overlay.ItemsForCompleteTasks);
  }
  if (overlay.TaskItemForCompleteTasks) {
    return Strip().TasksController()->CheckHaveTasksAvailableToCompleted() &&
           FirstOrder() == overlay.TaskItemForCompleteTasks;
  }
  if (overlay.SpawnerForCompleteTasks) {
    return OrderAdvice::IsSpawnAvailable() && OrderAdvice::GetNeedSpawner() == overlay.SpawnerForCompleteTasks;
  }
  return true;
}

TutorialController::OnCreated ShowingMove(const SearchData& found) {
  if (found.ActionName == SearchData::merge) return Playing(&TutorialDialog::MergeItems, found.Items);
  if (found.ActionName == SearchData::spawn) return Playing(&TutorialDialog::Spawn, found.Spawner);
  // Reached for a transition and for a target already on the board; both point at the first item
  // found. An empty list would make at(0) throw, so these results must carry an item.
  return Playing(&TutorialDialog::Transition, found.Items.at(0));
}

}  // namespace

// ---- The order hint

bool TutorialController::IsOrderHintDue() const {
  // The hint begins after the last toolbox merge and ends with kCompleteTask or the level limit.
  // In between it pauses while the stars are at their maximum or an order is being completed.
  return Player().GetUserLevel() < CompleteTaskBeforeFlag && CheckIfPassedTutorialStep(Step::kMergeToolbox3) &&
         !CheckIfPassedTutorialStep(Step::kCompleteTask) && IsBoardIdle() &&
         !merge::GameHelper::CheckIfCollectedMaxCountStar() && !Strip().TasksController()->IsPlayNowTaskComplete();
}

bool TutorialController::TutorialCompleteTask(float delay) {
  if (!IsOrderHintDue()) return false;
  if (delay > 0) {
    if (Player().GetCountCompleteTasks() > kCountTasksOfBeginner) delay += kExtraDelay;
    // Each delayed call replaces the pending one and starts the wait again, so the hint comes
    // after a quiet stretch. The timer calls with 0, which tests the conditions afresh.
    _delayLtdTaskComplete.Cancel();
    _delayLtdTaskComplete = Tween::DelayedCall(delay, {this, [this] { TutorialCompleteTask(0); }});
    return false;
  }
  // An older order hint is closed to be replaced, whereas an overlay of another step keeps its
  // place and this hint is dropped.
  if (Overlay() && !TryHideTutorialDialogByNames({Step::kCompletingTask})) return false;

  const bool isBoardFull = !MainBoard().IsHaveEmptyCells();
  OnCreated hint;
  // A merge is preferred; a spawner is considered only when no merge is available.
  if (OrderAdvice::IsMergeAvailable(isBoardFull)) {
    hint = Playing(&TutorialDialog::MergeItems, OrderAdvice::GetPairItemsToMerge());
  } else if (OrderAdvice::IsSpawnAvailable()) {
    hint = Playing(&TutorialDialog::Spawn, OrderAdvice::GetNeedSpawner());
  } else {
    return false;
  }
  // An order that is ready replaces the merge or spawn chosen above, since it needs no further
  // move.
  if (Strip().TasksController()->CheckHaveTasksAvailableToCompleted()) hint = Playing(&TutorialDialog::CompleteTask);
  return Present(0, &TutorialController::TutorialCompleteTask, hint);
}

void TutorialController::TryUpdateCompleteTask() {
  // IsShowing is tested before Overlay() is dereferenced. A hint that still holds is kept, so the
  // hand does not start over each time an item leaves the board.
  if (!IsShowing(Step::kCompletingTask) || !IsOrderHintDue() || IsStillBestMove(*Overlay())) return;
  HideOverlay();
  TutorialCompleteTask(_delay);
}

void TutorialController::OnCompleteTask() {
  if (Player().GetUserLevel() >= CompleteTaskBeforeFlag) return;
  // The step name carries the count: with a count of 3 it is complete_task_3.
  PassTutorialStep("complete_task_" + std::to_string(Player().GetCountCompleteTasks()));
  TryHideTutorialDialogByNames({Step::kCompletingTask});
}

void TutorialController::OnEndCompleteTask() {
  // IsOrderHintDue refuses while a completion is playing, so the hint has to be tried again when
  // it ends.
  TutorialCompleteTask(_delay);
  TrySpecialTasks(_delay);
}

// ---- Special orders

void TutorialController::CompleteLoneTask(const std::string& taskName, float delay) {
  // The special order is hinted at here only when no Default order is active.
  if (IsBoardReady() && Strip().TasksController()->GetCountActiveTasks({orders::TypeTask::Default}) == 0) {
    CompleteTask(taskName, delay);
  }
}

bool TutorialController::CompleteTask(const std::string& taskName, float delay) {
  const Ref<orders::TaskItem> order =
      IsBoardIdle() ? Strip().TasksController()->GetSpecialTaskItemByName(taskName) : nullptr;
  // A null order covers both a busy board and an order that is not found. One that is ready to
  // complete needs no more items.
  if (!order || order->TaskData()->IsAvailableToComplete()) return false;
  const Delegate<bool()> again{this, [=, this] { return CompleteTask(taskName, 0); }};
  // Postponing comes first, so a delayed call is scheduled even under an order hint. The undelayed
  // call then gives way if such a hint is still up.
  if (Postpone(delay, again) || IsShowing(Step::kCompletingTask)) return false;
  // One request at a time rather than a copy of them all, since this check also runs while nothing happens.
  const std::shared_ptr<orders::TaskData> task = order->TaskData();
  // Requests are tried in list order and the first that yields a hint ends the search.
  for (size_t index = 0; index < task->GetSubTasks().size(); ++index) {
    const std::shared_ptr<orders::SubTaskData> request = task->GetSubTasks()[index];
    if (TryHintAtItem(request->FindItemSettings(), again)) return true;
  }
  return false;
}

bool TutorialController::TryHintAtItem(Ref<board::ItemSettings> item, Delegate<bool()> again) {
  if (!item) return false;
  OnCreated hint;
  bool force = false;
  if (const auto onBoard = MainBoard().SearchItem(
          item, {SearchData::trget_item_was_found, SearchData::merge, SearchData::transition, SearchData::spawn})) {
    hint = ShowingMove(*onBoard);
  } else if (!MainBoard().IsHaveEmptyCells()) {
    // Past this point the item has to come onto the board from the box or storage, which takes a
    // free cell.
    return false;
  } else if (Strip().BoxController()->SearchItem(item)) {
    hint = Playing(&TutorialDialog::ClickOnBox);
  } else if (const auto stored = board::BoardScreen().StorageController()->SearchItem(item)) {
    // With the storage dialog open, the overlay is forced and the hand points at the item inside;
    // otherwise it points at the way into storage.
    force = Dialogs().IsHaveDialog(ui::TypeDialog::Storage);
    hint = force ? Playing(&TutorialDialog::TakeItemInStorage, stored->ItemsSettings.at(0))
                 : Playing(&TutorialDialog::ClickStorage);
  }
  // Found nowhere: false lets CompleteTask go on to the next request.
  if (!hint) return false;
  OpenTutorialDialog(force, hint, std::move(again));
  return true;
}

}  // namespace game::tutorial
