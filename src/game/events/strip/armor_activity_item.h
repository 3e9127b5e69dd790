#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Text;
}

namespace game::side_events {
class ArmorActivity;
}

namespace game::ui {
class BlinkObject;
class Counter;
}  // namespace game::ui

namespace game::events {

// The strip button of the dig: the time left, the pieces found on the current board, and a badge with the moves in
// hand. The moves that orders earn fly into it.
class ArmorActivityItem : public orders::CollectingEventItem {
 public:
  static void Describe(Fields<ArmorActivityItem>& fields);

  using CollectingEventItem::Init;
  void Init(Ref<side_events::ArmorActivity> activity, Action onClick);

  void PlayBlink(float delay);
  void OnIconFlyComplete() override { UpdateCounter(true); }
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void UpdateTime();
  void UpdateCounter(bool smoothly);
  void UpdateFoundItemProgressText();

  Ref<Button> _button;
  Ref<Text> _timeText;
  Ref<Text> _foundItemProgressText;
  Ref<ui::BlinkObject> _blinkObject;
  Ref<ui::Counter> _counter;

  Ref<side_events::ArmorActivity> _activity;
  Action _onClick;
};

}  // namespace game::events
