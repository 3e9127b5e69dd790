/*
 * Shows an activity's remaining time and the number of items in its box, and plays the arrival of
 * new items. `AddItem` hands serialized copies to the activity; `AttachItem` later reports their
 * landing, either at once or at the end of the flight that `FlyIn` plays. The counter is not
 * touched by either: it follows the activity's `OnChangeBoxItems`.
 */
#include "game/events/strip/merge_activity_item.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/board/generators/game_screen.h"
#include "game/board/items/item.h"
#include "game/events/merge_activities/merge_activity.h"
#include "game/orders/views/view_helpers.h"
#include "game/shell/helpers/common_functions.h"
#include "game/ui/decorations/blink_object.h"
#include "game/ui/widgets/counter.h"

namespace game::events {
namespace {

constexpr int kFlyingItemOrder = 10;
constexpr float kFlightShare = 0.9f;
constexpr float kFlightAngle = 90;
constexpr float kMidFlightScale = 0.8f;
constexpr float kLandingScale = 0.3f;
constexpr float kVanishTime = 0.2f;
constexpr int kCountBlinks = 2;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.2f;

}  // namespace

REGISTER_CLASS(MergeActivityItem);

void MergeActivityItem::Describe(Fields<MergeActivityItem>& fields) {
  fields.Base<EventItem>();
  fields.Required("_button", &MergeActivityItem::_button);
  fields.Required("_timeText", &MergeActivityItem::_timeText);
  fields.Required("_attachItemDummy", &MergeActivityItem::_attachItemDummy);
  fields.Required("_blinkObject", &MergeActivityItem::_blinkObject);
  fields.Required("_counter", &MergeActivityItem::_counter);
}

void MergeActivityItem::Init(Ref<MergeActivity> activity, Action onClick) {
  EventItem::Init();
  _activity = activity;
  _onClick = std::move(onClick);
  ListenTo(_button);
  UpdateTime();
  UpdateCounter(false);
  _activity->OnChangeBoxItems.Add({this, [this] { UpdateCounter(true); }});
}

void MergeActivityItem::Tick() {
  EventItem::Tick();
  // A tick may come before `Init` has set the activity, and `UpdateTime` reads it without a test.
  if (_activity) UpdateTime();
}

void MergeActivityItem::UpdateTime() {
  // Clamped at zero: with -0.4 seconds left the text is made from 0, not from a negative time.
  _timeText->SetText(shell::CommonFunctions::TimeString(std::max(_activity->GetRemainingTime(), 0.0)));
}

void MergeActivityItem::UpdateCounter(bool smoothly) {
  _counter->SetCount(_activity->GetCountItemsInBoxItems(), smoothly);
}

void MergeActivityItem::SetSortingLayer(std::string_view layer) {
  EventItem::SetSortingLayer(layer);
  _counter->SetSortingLayer(layer);
}

void MergeActivityItem::SetSortingOrder(int order) {
  EventItem::SetSortingOrder(order);
  // The counter is sorted apart from the button, so each change has to be passed on, with an
  // offset that keeps its distance from the button's own order.
  _counter->SetSortingOrder(order + kCounterOrder);
}

void MergeActivityItem::PlayBlink(float delay) {
  _blinkObject->Play(kCountBlinks, kBlinkScale, kBlinkTime, delay);
}

bool MergeActivityItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  if (IsPressed(selectedObj, _button)) _onClick();
  return true;
}

void MergeActivityItem::AddItem(Ref<board::Item> item, int count) {
  for (int i = 0; i < count; ++i) _activity->AddAttachItemData(item->Serialize());
}

void MergeActivityItem::AttachItem(Ref<board::Item> item, bool smoothly, float time, int count) {
  // The record is taken now, because the item may be destroyed before the landing is reported. The
  // action is bound to the activity and captures no `this`, so it does not lean on the button.
  const Action land{_activity, [activity = _activity, record = item->Serialize(), count] {
                      for (int i = 0; i < count; ++i) activity->LandAttachItemData(record);
                    }};
  // The flight gets nine tenths of the given time: with 1 second the item arrives after 0.9.
  time *= kFlightShare;
  SetIgnoreTime(time);
  if (smoothly) {
    FlyIn(item, time, land);
  } else {
    land();
    Destroy(item->Node());
  }
  // The save does not wait for a flight to end; by then `AddItem` has already given the records to
  // the activity.
  board::BoardScreen().Save(true);
}

void MergeActivityItem::FlyIn(Ref<board::Item> item, float time, Action onArrive) {
  // From here on the item is only a picture: it must neither catch taps nor take part in play
  // while it flies.
  item->EnableBlockRayCast(false);
  item->SetMode(board::TypeMode::NotInteractive);
  // The dummy becomes the parent, which makes local position zero the target of the flight below.
  item->SetParent(_attachItemDummy);
  item->SetSortingLayerAndOrder(_counter->GetSortingLayer(), _counter->GetSortingOrder() + kFlyingItemOrder);

  const Action shrink{item, [item, time] { item->SetScale(kLandingScale, time / 2, 0, {}, Ease::OutBack); }};
  const Action destroy{item, [item] { Destroy(item->Node()); }};
  // `onArrive` runs as the final shrinking starts, not after it, so the landing is reported while
  // the item vanishes. The node is destroyed only when that shrinking is done.
  const Action arrive{item, [item, destroy, onArrive] {
                        item->SetScale(0, kVanishTime, 0, destroy);
                        onArrive();
                      }};
  // Two scalings fill the flight, one after the other. With `time` at 0.9 the item goes to 0.8 in
  // the first 0.45 seconds and to 0.3 in the next 0.45, while the move below takes the full 0.9.
  item->SetScale(kMidFlightScale, time / 2, 0, shrink, Ease::OutBack);
  item->MoveCurveToLocalPosition(kZero, time, 0, arrive, kFlightAngle, orders::kFlyCurveLength, Ease::OutQuart);
}

}  // namespace game::events
