/*
 * Slides a bookmark's icon between two places and pops its counter in or out, each with a tween of
 * its own.
 */
#include "game/side_events/stickers/label_button.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "game/ui/animation/transition.h"

namespace game::side_events {
namespace {

constexpr Vec2 kTuckedIn{0, 50};
constexpr float kMoveTime = 0.2f;
constexpr float kCounterTime = 0.3f;

}  // namespace

REGISTER_CLASS(LabelButton);

void LabelButton::Describe(Fields<LabelButton>& fields) {
  fields.Required("_icon", &LabelButton::_icon);
  fields.Required("_button", &LabelButton::_button);
  fields.Required("_counterObject", &LabelButton::_counterObject);
  fields.Required("_counterText", &LabelButton::_counterText);
}

void LabelButton::SetActiveLabel(bool isActive, bool smoothly) {
  // Measured from the place kept at creation and not from the current one, so repeated or
  // interrupted moves do not add up.
  const Vec2 position = isActive ? _initPositionIcon : _initPositionIcon + kTuckedIn;
  ui::Transition{smoothly, kMoveTime, 0, Ease::OutBack}.MoveLocal(_moveLtd, _icon, position);
}

void LabelButton::UpdateCountStickers(bool smoothly, int count) {
  _counterText->SetText(std::to_string(count));
  const bool isShown = count > 0;
  // A change from 3 to 5 alters only the text. The flag starts as true, so a first count of 0 does
  // hide the badge.
  if (std::exchange(_isShowCounter, isShown) == isShown) return;
  ui::Pop(isShown, smoothly, kCounterTime).Scale(_counterLtd, _counterObject, isShown ? kOne : kZero);
}

}  // namespace game::side_events
