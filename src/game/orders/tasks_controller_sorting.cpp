/*
 * Keeps the row of orders sorted, moves each view to its slot in the strip, scrolls to an order
 * that can be completed, and shows or hides the row in a stagger. SortingTask sorts _taskItems and
 * compares the result with the slots in _sortingItems; while they differ it starts a round of
 * moves that ends by calling SortingTask again, and only a pass with nothing to move goes on to
 * the scroll. Moves, shows and hides count their completions through shell::AfterAll, so each view
 * counted has to report once.
 */
#include <algorithm>
#include <tuple>

#include "game/board/generators/game_screen.h"
#include "game/orders/data/task_data.h"
#include "game/orders/strip/events_controller.h"
#include "game/orders/tasks_controller.h"
#include "game/orders/views/task_item.h"
#include "game/shell/helpers/after_all.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

constexpr float kScrollTime = 0.15f;
constexpr float kShowStagger = 0.1f;

// Two orders pass each other: the one that moves up is a little larger and in front, the other smaller and behind.
constexpr float kTravelSpeed = 1000;
constexpr float kMaxTravelTime = 0.9f;
constexpr float kTravelScaleTime = 0.2f;
constexpr float kForwardScale = 1.05f;
constexpr float kBackwardScale = 0.95f;
constexpr int kForwardOrder = 600;
constexpr int kBackwardOrder = 220;
constexpr int kOrderPerPlace = 100;

// The smallest key stands first.
auto GetSortKey(const Ref<TaskItem>& view) {
  const TaskData& task = *view->TaskData();
  const bool isOrdinary = task.GetTypeTask() == TypeTask::Default || task.GetTypeTask() == TypeTask::Special;
  const float progress = task.GetProgressComplete();
  // Tuples compare from the left and false sorts before true, so types other than Default and
  // Special lead, then orders that can be completed, then greater progress. Progress is negated
  // for that: 0.5 gives -0.5 and stands before 0. The last field matters only among orders without
  // progress, where one forced to the last position goes behind its equals.
  return std::tuple(isOrdinary, !task.IsAvailableToComplete(), -progress,
                    progress == 0 && task.GetForceMoveLastPosition());
}

// With no such view, `onComplete` never runs.
Action AfterAllUnlocked(const TasksController::Views& views, Action onComplete) {
  const auto count = static_cast<size_t>(std::ranges::count(views, false, &TaskItem::IsLockItem));
  // A count of zero gives an empty Action. ShowTasks and HideTasks never call it then, because
  // their loops pass over locked views.
  return count > 0 ? shell::AfterAll(count, onComplete) : Action();
}

}  // namespace

void TasksController::SortingTask(bool smoothly) {
  if (_isPlayNowTaskComplete) return;
  // While an order is still being removed the sort is put off, and the flag keeps note that it is
  // due.
  _needSortingTask = GetCountRemovingTask() > 0;
  if (_needSortingTask) return;

  // Stable, so orders with equal keys keep their places from one call to the next instead of
  // swapping.
  std::ranges::stable_sort(_taskItems, {}, GetSortKey);
  // The repeat sorts by the data as it is after the flight, so a key that changed meanwhile leads
  // to a further round.
  if (CheckNeedSortingTaskItems()) return StartSortingTask(smoothly, {this, [this] { SortingTask(true); }});

  for (const Ref<TaskItem>& view : _taskItems) view->SkipSort();
  // The check also clears the marks, so one completion leads to one scroll at most.
  if (CheckWasCompletedTask()) TryChangeNormalizedPosition(smoothly, kScrollTime, 0);
}

bool TasksController::CheckNeedSortingTaskItems() const {
  return !std::ranges::equal(_taskItems, _sortingItems, {}, &TaskItem::SortingItem);
}

void TasksController::StartSortingTask(bool smoothly, Action onComplete) {
  // A copy, because the last view to arrive may start the next sort from inside this loop.
  const Views views = _taskItems;
  // MoveToPlace has to call this for every view, those that stay put included, or the round never
  // ends.
  const Action onPlaced = shell::AfterAll(views.size(), onComplete);
  int place = 0;
  for (const Ref<TaskItem>& view : views) MoveToPlace(view, place++, smoothly, onPlaced);
}

void TasksController::MoveToPlace(Ref<TaskItem> view, int place, bool smoothly, Action onComplete) {
  const Ref<SortingItem> slot = GetSortingItemBySibling(place);
  if (view->SortingItem() == slot) {
    view->SkipSort();
    return onComplete();
  }

  // Must be read before the slot changes. From index 4 to place 1 is forward, from 1 to 4 is
  // backward.
  const bool isForward = place < std::ranges::find(_sortingItems, view->SortingItem()) - _sortingItems.begin();
  slot->AddItem(view);
  view->SetSortingItem(slot);
  // The local position is now the way left to the new slot, so this has to follow AddItem. A
  // distance of 450 takes 0.45 s, and anything beyond 900 is held to 0.9 s.
  const float time = std::min(view->Node().LocalPosition().Length() / kTravelSpeed, kMaxTravelTime);
  slot->UpdateWidth(smoothly, time, 0, {}, Strip().RebuildAction());

  // onComplete comes last because it may start the next sort, which sets scale and order anew; the
  // resets above it would then undo those.
  const auto arrive = [view, onComplete] {
    view->OnEndSort();
    view->SetScale(1, kTravelScaleTime);
    view->SetSortingOrder(EventsController::kTaskOrder);
    onComplete();
  };
  if (!smoothly) {
    view->SetLocalPosition({});
    return arrive();
  }
  const int placesBehind = static_cast<int>(_taskItems.size()) - place;
  // With five orders, a view moving forward to place 0 gets 500 + 600 = 1100, and one moving
  // backward to place 4 gets 100 + 220 = 320.
  view->SetSortingOrder(placesBehind * kOrderPerPlace + (isForward ? kForwardOrder : kBackwardOrder));
  view->SetScale(isForward ? kForwardScale : kBackwardScale, kTravelScaleTime);
  view->MoveToLocalPosition({}, time, 0, {view, arrive}, Ease::InOutQuad);
}

Ref<SortingItem> TasksController::GetSortingItemBySibling(int index) const {
  // An index past the end takes the last slot: with four slots, 6 gives slot 3. There has to be at
  // least one slot.
  return _sortingItems.at(std::clamp(index, 0, static_cast<int>(_sortingItems.size()) - 1));
}

// ---- Scrolling

bool TasksController::CheckWasCompletedTask() {
  bool wasCompleted = false;
  for (const auto& task : GetTaskData(true, true)) {
    // No early exit at the first hit, since every mark has to be cleared.
    wasCompleted |= task->GetMarkedComplete();
    task->SetMarkedComplete(false);
  }
  return wasCompleted;
}

void TasksController::TryChangeNormalizedPosition(bool smoothly, float time, float delay, Action onComplete) {
  if (!CheckNeedChangeNormalizedPosition()) return onComplete();
  Strip().ScrollToNormalizedPositionX(GetNormalizedPositionXFirstTask(), smoothly, time, delay, onComplete);
}

bool TasksController::CheckNeedChangeNormalizedPosition() const {
  return std::ranges::none_of(GetTaskItems(true, true), [](const Ref<TaskItem>& view) {
    return view->AvailableToComplete() && Strip().CheckItemVisible(view->SortingItem());
  });
}

float TasksController::GetNormalizedPositionXFirstTask() const {
  const auto first = std::ranges::find_if(_taskItems, &TaskItem::AvailableToComplete);
  // Callers need an order that can be completed; without one this asserts and answers 0.
  if (first == _taskItems.end()) {
    shell::Log::Assert();
    return 0;
  }
  const Ref<SortingItem> slot = (*first)->SortingItem();
  return Strip().GetClosestEdge(slot) == "left" ? Strip().GetNormalizedLeftPositionX(slot)
                                                : Strip().GetNormalizedRightPositionX(slot);
}

void TasksController::FocusOnTaskByType(TypeTask kind, bool smoothly, float time, float delay, Action onComplete) {
  const Views views = GetTaskItems(true, true, {kind});
  if (views.empty()) return onComplete();
  Strip().TryFocusOnSortingItem(views.front()->SortingItem(), smoothly, time, delay, onComplete);
}

// ---- Coming and going with the board screen

void TasksController::ShowTasks(bool smoothly, float time, float delay, Action onComplete) {
  Views views = _taskItems;
  // Left out before the count is taken, so that onShown waits only for views that the loop visits.
  std::erase_if(views, [](const Ref<TaskItem>& view) { return view->TaskData()->GetForceComplete(); });
  const Action onShown = AfterAllUnlocked(views, onComplete);
  for (const Ref<TaskItem>& view : views) {
    // A view that is already shown reports at once, or the count would never fill. The delay grows
    // for skipped views too, so the fourth view starts 0.3 s after the first in any case.
    if (!view->IsLockItem()) view->IsShown() ? onShown() : view->Show(smoothly, time, delay, onShown);
    delay += kShowStagger;
  }
}

void TasksController::HideTasks(bool smoothly, float time, float delay, Action onComplete) {
  const Views views = _taskItems;
  const Action onHidden = AfterAllUnlocked(views, onComplete);
  for (const Ref<TaskItem>& view : views) {
    if (!view->IsLockItem()) view->IsShown() ? view->Hide(smoothly, time, delay, onHidden) : onHidden();
    delay += kShowStagger;
  }
}

void TasksController::OnEnableScreen() {
  if (GetCountRemovingTask() == 0) TryCreateNewTask(false, false);
  // Comes after the creation, so that a view added just above is hidden with the rest.
  HideTasks(false, 0, 0);
}

void TasksController::OnEndScroll() {
  if (!board::BoardScreen().IsEnable()) return;
  ShowTasks(true, EventsController::kShowTime, 0, {this, [this] { UpdateCompletedAndSortingTaskItems(true); }});
}

}  // namespace game::orders
