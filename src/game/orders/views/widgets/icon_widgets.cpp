/*
 * Connects the icon widgets to their activities: each reads its count by the order's difficulty,
 * credits the activity and names the strip button that the icon flies to. For the dig and the
 * castle journey, TaskItem::UpdateWidgets asks IsEarning and GetMoves before a widget exists,
 * which is why these two are static. The result of Credit decides whether the icon flies.
 */
#include "game/orders/views/widgets/icon_widgets.h"

#include "engine/core/class_registry.h"
#include "game/events/battle_pass/battle_pass_activities_controller.h"
#include "game/events/strip/armor_activities_controller.h"
#include "game/events/strip/battle_pass_activities_controller.h"
#include "game/events/strip/battle_pass_activity_item.h"
#include "game/events/strip/board_activities_controller.h"
#include "game/orders/strip/events_controller.h"
#include "game/side_events/dig/armor_activities_controller.h"
#include "game/side_events/journey/board_activities_controller.h"

namespace game::orders {

namespace {

// Looked up anew on each call. The controller and its dig must exist by then, even if only to
// answer that the dig is not active.
side_events::ArmorActivity& Dig() {
  return *side_events::ArmorActivitiesController::Instance()->dig;
}

side_events::BoardActivity& Journey() {
  return *side_events::BoardActivitiesController::Instance()->castleJourney;
}

// The passes' controller must exist before a pass widget is given an order, because that already
// reads the count.
events::BattlePassActivitiesController& Passes() {
  return *events::BattlePassActivitiesController::Instance();
}

}  // namespace

REGISTER_CLASS(DigWidget);

bool DigWidget::IsEarning() {
  return Dig().IsActive();
}

int DigWidget::GetMoves(int difficulty) {
  // CheckHaveMoves turns down a result of zero or less, so such a difficulty gets no widget.
  return Dig().GetArmorSettings()->GetCountMovesByDifficultyTask(difficulty);
}

bool DigWidget::Credit(int count) {
  // Credits the count that was shown, even if the settings would give another by now.
  Dig().IncrementMoveCount(count);
  return true;
}

Ref<CollectingEventItem> DigWidget::GetTarget() const {
  return Strip().ArmorActivitiesController()->DigItem();
}

REGISTER_CLASS(CastleJourneyWidget);

bool CastleJourneyWidget::IsEarning() {
  return Journey().CanEarnMoves();
}

int CastleJourneyWidget::GetMoves(int difficulty) {
  return Journey().GetCountMovesByDifficultyTask(difficulty);
}

// The journey may have moved on since the count was shown.
bool CastleJourneyWidget::Credit(int) {
  // Works the count out again and ignores the one passed in. If 5 was shown and the journey now
  // gives 8, then 8 are added. If it takes no moves now, the result is 0 and false, and the icon
  // stays where it is.
  const int moves = IsEarning() ? GetMoves(GetDifficulty()) : 0;
  if (moves > 0) Journey().AddMoves(moves);
  return moves > 0;
}

Ref<CollectingEventItem> CastleJourneyWidget::GetTarget() const {
  return Strip().BoardActivitiesController()->CastleJourneyItem();
}

REGISTER_CLASS(NewMoonWidget);

int NewMoonWidget::GetCount(int difficulty) const {
  // Read when the widget is given its order; Credit later gets this same number back.
  return Passes().newMoon->GetCountRewardByDifficultyTask(difficulty);
}

bool NewMoonWidget::Credit(int count) {
  // Accepted without a check of the pass, so the icon flies whenever the button exists.
  Passes().newMoon->AddPoints(count);
  return true;
}

Ref<CollectingEventItem> NewMoonWidget::GetTarget() const {
  // The strip keeps the pass buttons together, so this one is found by its event type.
  return Strip().BattlePassActivitiesController()->GetBattlePassActivityItemByType(events::TypeEvent::NewMoon);
}

REGISTER_CLASS(FoolsKingWidget);

int FoolsKingWidget::GetCount(int difficulty) const {
  // Works like the new moon's widget, with its own pass for the count and the points, and its own
  // event type for the button.
  return Passes().foolsKing->GetCountRewardByDifficultyTask(difficulty);
}

bool FoolsKingWidget::Credit(int count) {
  Passes().foolsKing->AddPoints(count);
  return true;
}

Ref<CollectingEventItem> FoolsKingWidget::GetTarget() const {
  return Strip().BattlePassActivitiesController()->GetBattlePassActivityItemByType(events::TypeEvent::FoolsKing);
}

}  // namespace game::orders
