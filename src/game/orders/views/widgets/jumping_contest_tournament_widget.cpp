/*
 * Shows the contest's stage and remaining time on an order's panel. Both are read afresh from the
 * tournament object; the widget's own state is one flag, which stops the clock when the order is
 * completed and lets it run again at the next UpdateState.
 */
#include "game/orders/views/widgets/jumping_contest_tournament_widget.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/shell/helpers/common_functions.h"
#include "game/tournaments/tournaments_controller.h"
#include "game/ui/widgets/progress/progress_label.h"

namespace game::orders {

namespace {

// The stage lies behind the complete button.
constexpr int kStageOrder = -15;

// The tournament must exist whenever the widget ticks or updates, since the pointer is
// dereferenced without a test.
tournaments::JumpingContestTournament& Contest() {
  return *tournaments::TournamentsController::Instance()->localTournaments.jumpingContestTournament;
}

}  // namespace

REGISTER_CLASS(JumpingContestTournamentWidget);

void JumpingContestTournamentWidget::Describe(Fields<JumpingContestTournamentWidget>& fields) {
  fields.Base<SortedView>();
  fields.Required("_timerText", &JumpingContestTournamentWidget::_timerText);
  fields.Required("_stageProgressLabel", &JumpingContestTournamentWidget::_stageProgressLabel);
  fields.Required("_stageProgressCanvas", &JumpingContestTournamentWidget::_stageProgressCanvas);
}

void JumpingContestTournamentWidget::UpdateState() {
  _lockUpdateTime = false;
  _stageProgressLabel->SetProgress(Contest().GetStage(true), Contest().GetMaxStage(), false);
}

void JumpingContestTournamentWidget::Tick() {
  const double seconds = Contest().remainingTimeToTasks;
  // A negative remainder leaves the last text standing, so no time below zero is shown.
  if (!_lockUpdateTime && seconds >= 0) _timerText->SetText(shell::CommonFunctions::TimeString(seconds));
}

void JumpingContestTournamentWidget::SetSortingLayer(std::string_view layer) {
  TaskItemWidget::SetSortingLayer(layer);
  _stageProgressCanvas->SetLayer(layer);
}

void JumpingContestTournamentWidget::SetSortingOrder(int order) {
  TaskItemWidget::SetSortingOrder(order);
  // A panel at order 20 puts the stage at 5.
  _stageProgressCanvas->SetOrder(order + kStageOrder);
}

}  // namespace game::orders
