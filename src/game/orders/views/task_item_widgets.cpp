/*
 * Keeps an order's widgets in step with its kind and with the activities that run. UpdateWidgets
 * decides which are needed, and UpdateWidget then creates, refreshes or removes each one. The live
 * widgets are held in _widgets and found by the name they report, so that name must match the one
 * passed in. When the order is completed, OnCompleteTaskForWidgets passes this on to them.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/ui/layout/layout.h"
#include "game/orders/data/task_data.h"
#include "game/orders/views/task_item.h"
#include "game/orders/views/widgets/icon_widgets.h"
#include "game/orders/views/widgets/jumping_contest_tournament_widget.h"
#include "game/shell/log.h"

namespace game::orders {

namespace {

constexpr std::string_view kDigPath = "Scene/Screens/Game/Events/Tasks/Widgets/DigWidget";
constexpr std::string_view kCastleJourneyPath = "Scene/Screens/Game/Events/Tasks/Widgets/CastleJourneyWidget";
constexpr std::string_view kJumpingContestPath =
    "Scene/Screens/Game/Events/Tasks/Widgets/JumpingContestTournamentWidget";
constexpr float kResizeTime = 0.4f;

// A count of zero or less is taken as a difficulty missing from the activity's settings: it is
// reported and the order gets no widget.
bool CheckHaveMoves(int moves, int difficulty, std::string_view activity) {
  if (moves <= 0) shell::Log::Assert("not found Difficulty {} for {}", difficulty, activity);
  return moves > 0;
}

}  // namespace

// A reused view may have had an order of another kind, so every widget is looked at, whatever the kind is now.
void TaskItem::UpdateWidgets() {
  const TypeTask type = _taskData->GetTypeTask();
  // Orders of other kinds, such as those of the academy or the jumping contest, earn no moves.
  const bool earnsMoves = type == TypeTask::Default || type == TypeTask::Special;
  const int difficulty = _taskData->GetDifficulty();

  UpdateWidget(JumpingContestTournamentWidget::kName, kJumpingContestPath, type == TypeTask::JumpingContest);
  // The order of the tests matters: the moves are looked up only while the activity runs, so an
  // idle one reports no missing difficulty.
  UpdateWidget(
      DigWidget::kName, kDigPath,
      earnsMoves && DigWidget::IsEarning() && CheckHaveMoves(DigWidget::GetMoves(difficulty), difficulty, "Dig"));
  UpdateWidget(CastleJourneyWidget::kName, kCastleJourneyPath,
               earnsMoves && CastleJourneyWidget::IsEarning() &&
                   CheckHaveMoves(CastleJourneyWidget::GetMoves(difficulty), difficulty, "Castle Journey"));
}

void TaskItem::UpdateWidget(std::string_view name, std::string_view path, bool isNeeded) {
  Ref<TaskItemWidget> widget = GetWidgetByName(name);
  if (!isNeeded) {
    if (!widget) return;
    std::erase(_widgets, widget);
    // Must come before the node is destroyed: an icon widget uses this call to move the complete
    // button back.
    widget->OnRemove();
    Destroy(widget->Node());
    return;
  }

  const bool isNew = !widget;
  if (isNew) {
    widget = Assets::Instantiate<TaskItemWidget>(path, _widgetDummy);
    // Shares the rewards' order: a view at 200 puts its widgets at 260.
    widget->SetSortingLayerAndOrder(_sortingLayer, _sortingOrder + kRewardOrder);
    _widgets.push_back(widget);
  }
  // The size read below is that of the bubble, which would be out of date if the layout still had
  // changes waiting.
  Layout::RebuildNow(*_bubble);
  // Repeated for a widget that stays, because a reused view may hold an order of another
  // difficulty and so another count.
  widget->SetTaskItem(this);
  // A new widget takes its size at once; one that was already there grows or shrinks over 0.4 s.
  widget->SetSize(_bubble->Size(), !isNew, kResizeTime);
  widget->UpdateState();
}

Ref<TaskItemWidget> TaskItem::GetWidgetByName(std::string_view name) const {
  const auto found =
      std::ranges::find_if(_widgets, [&](Ref<TaskItemWidget> widget) { return widget->GetNameWidget() == name; });
  // Null when there is no such widget, which UpdateWidget takes as the sign to create one.
  return found == _widgets.end() ? nullptr : *found;
}

bool TaskItem::CheckContainsWidgetByName(std::string_view name) const {
  return static_cast<bool>(GetWidgetByName(name));
}

// Must run while _taskData is still the completed order, since a widget may read its difficulty
// again to work out the credit.
void TaskItem::OnCompleteTaskForWidgets() {
  for (const Ref<TaskItemWidget>& widget : _widgets) widget->OnCompleteTask();
}

}  // namespace game::orders
