#pragma once

#include "game/orders/strip/event_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace game::board {
class Item;
}
namespace game::ui {
class BlinkObject;
class Counter;
}  // namespace game::ui

namespace game::events {

class MergeActivity;

// The strip button of a merge activity: the time left, and a badge with the number of items in the activity's box. The
// items that orders pay fly into it.
class MergeActivityItem : public orders::EventItem {
 public:
  static void Describe(Fields<MergeActivityItem>& fields);

  using EventItem::Init;
  void Init(Ref<MergeActivity> activity, Action onClick);

  Ref<MergeActivity> GetMergeActivity() const { return _activity; }

  // From `AddItem` on the activity owns the items; `AttachItem` then flies their picture in.
  void AddItem(Ref<board::Item> item, int count);
  void AttachItem(Ref<board::Item> item, bool smoothly, float time, int count);
  void PlayBlink(float delay);

  void SetSortingLayer(std::string_view layer) override;
  void SetSortingOrder(int order) override;
  bool GameObjectClickHandler(Ref<SceneObject> selectedObj) override;

 private:
  void Tick() override;
  void UpdateTime();
  void UpdateCounter(bool smoothly);
  void FlyIn(Ref<board::Item> item, float time, Action onArrive);

  Ref<Button> _button;
  Ref<Text> _timeText;
  Ref<SceneObject> _attachItemDummy;
  Ref<ui::BlinkObject> _blinkObject;
  Ref<ui::Counter> _counter;
  Ref<MergeActivity> _activity;
  Action _onClick;
};

}  // namespace game::events
