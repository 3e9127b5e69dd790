#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}

namespace game::side_events {
class BoardActivity;
}

namespace game::events {

// The strip button of the castle journey: the time left and the moves in hand. The moves that orders earn fly into it.
class CastleJourneyItem : public orders::CollectingEventItem {
 public:
  static void Describe(Fields<CastleJourneyItem>& fields);

  using CollectingEventItem::Init;
  void Init(Ref<side_events::BoardActivity> activity, Action onClick);
  // From now on it keeps what it shows.
  void Detach() { _subscribedActivity = nullptr; }

  void OnIconFlyComplete() override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;

  Ref<Button> _button;
  Ref<Text> _timeText;
  Ref<Text> _moveCountText;

  Ref<side_events::BoardActivity> _subscribedActivity;
  Action _onClick;
};

}  // namespace game::events
