/*
 * Shows the journey's remaining time, refreshed on each tick, and its move count, refreshed by
 * `OnChangeMoveCount` and when an icon lands. Both read `_subscribedActivity`, so once that is
 * null the texts stay as they are.
 */
#include "game/events/strip/castle_journey_item.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/journey/board_activity.h"

namespace game::events {

REGISTER_CLASS(CastleJourneyItem);

void CastleJourneyItem::Describe(Fields<CastleJourneyItem>& fields) {
  fields.Base<CollectingEventItem>();
  fields.Required("_button", &CastleJourneyItem::_button);
  fields.Required("_timeText", &CastleJourneyItem::_timeText);
  // The one optional field: a scene item may lack it, hence the null test in `OnIconFlyComplete`.
  fields.Optional("_moveCountText", &CastleJourneyItem::_moveCountText);
}

void CastleJourneyItem::Init(Ref<side_events::BoardActivity> activity, Action onClick) {
  EventItem::Init();
  _subscribedActivity = activity;
  _onClick = std::move(onClick);
  ListenTo(_button);
  activity->OnChangeMoveCount.Add({this, &CastleJourneyItem::OnIconFlyComplete});
  // Called by hand once, since the event reports only later changes and the text would otherwise
  // start without a count.
  OnIconFlyComplete();
}

void CastleJourneyItem::OnIconFlyComplete() {
  if (_subscribedActivity && _moveCountText)
    _moveCountText->SetText(std::to_string(_subscribedActivity->GetMoveCount()));
}

void CastleJourneyItem::Tick() {
  CollectingEventItem::Tick();
  if (_subscribedActivity)
    _timeText->SetText(shell::CommonFunctions::TimeString(_subscribedActivity->GetRemainingTime()));
}

bool CastleJourneyItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _onClick();
  // An accepted click counts as handled even when it did not press `_button`.
  return true;
}

}  // namespace game::events
