/*
 * Shows the state of one dig on its strip button and passes taps on to the action given at the
 * start. `Init` must come first, as it stores the activity that the update methods read. From then
 * on the counter and the found pieces follow the activity's events, while the remaining time is
 * read again at each tick.
 */
#include "game/events/strip/armor_activity_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/shell/helpers/common_functions.h"
#include "game/side_events/dig/armor_activity.h"
#include "game/ui/decorations/blink_object.h"
#include "game/ui/widgets/counter.h"

namespace game::events {
namespace {

constexpr int kCountBlinks = 2;
constexpr float kBlinkScale = 1.07f;
constexpr float kBlinkTime = 0.2f;

}  // namespace

REGISTER_CLASS(ArmorActivityItem);

void ArmorActivityItem::Describe(Fields<ArmorActivityItem>& fields) {
  fields.Base<CollectingEventItem>();
  fields.Required("_button", &ArmorActivityItem::_button);
  fields.Required("_timeText", &ArmorActivityItem::_timeText);
  fields.Required("_foundItemProgressText", &ArmorActivityItem::_foundItemProgressText);
  fields.Required("_blinkObject", &ArmorActivityItem::_blinkObject);
  fields.Required("_counter", &ArmorActivityItem::_counter);
}

void ArmorActivityItem::Init(Ref<side_events::ArmorActivity> activity, Action onClick) {
  EventItem::Init();
  _activity = activity;
  _onClick = std::move(onClick);
  // The listeners animate the counter, while the first fill below sets it at once.
  activity->OnChangeMoveCount.Add({this, [this] { UpdateCounter(true); }});
  activity->OnChangeFoundItems.Add({this, &ArmorActivityItem::UpdateFoundItemProgressText});
  // The progress text depends on the info flag as well as on the pieces, so it needs both events.
  // Without this one the question mark would stay after the notice until another piece was found.
  activity->OnChangeNeedOpenInfoDialog.Add({this, &ArmorActivityItem::UpdateFoundItemProgressText});
  ListenTo(_button);
  UpdateTime();
  UpdateCounter(false);
  UpdateFoundItemProgressText();
}

void ArmorActivityItem::Tick() {
  CollectingEventItem::Tick();
  // A tick can come before `Init` has set the activity.
  if (_activity) UpdateTime();
}

void ArmorActivityItem::UpdateTime() {
  // The time left is held at zero, so a dig that is past its end does not show a negative time.
  _timeText->SetText(shell::CommonFunctions::TimeString(std::max(_activity->GetRemainingTime(), 0.0)));
}

void ArmorActivityItem::UpdateCounter(bool smoothly) {
  _counter->SetCount(_activity->GetMoveCount(), smoothly);
}

// While the info notice is still due the text is a question mark; after that, 3 pieces found out
// of 5 read "3/5".
void ArmorActivityItem::UpdateFoundItemProgressText() {
  _foundItemProgressText->SetText(
      _activity->GetNeedOpenInfoDialog()
          ? "?"
          : fmt::format("{}/{}", _activity->GetCountFoundArmorItems(), _activity->GetArmorItems().size()));
}

void ArmorActivityItem::PlayBlink(float delay) {
  _blinkObject->Play(kCountBlinks, kBlinkScale, kBlinkTime, delay);
}

bool ArmorActivityItem::GameObjectClickHandler(Ref<SceneObject> selectedObj) {
  if (!AcceptsClick(selectedObj)) return false;
  // An accepted click gives true even when it did not press the button.
  if (IsPressed(selectedObj, _button)) _onClick();
  return true;
}

}  // namespace game::events
