/*
 * Turns, fades and animates the arrow that shows the way to drag. Visibility runs through the
 * canvas group's alpha, while the stays are animator triggers, so hiding the arrow for a drag
 * leaves the alpha as it was.
 */
#include "game/castle/builders/direction_arrow.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/animation/transition.h"

namespace game::castle {

REGISTER_CLASS(DirectionArrow);

float AngleFromDown(Vec2 from, Vec2 to) {
  // With y upwards, a point straight below gives 0, one to the right 90, one to the left -90.
  // Coinciding points have no direction and give 0.
  return from == to ? 0 : std::atan2(to.x - from.x, from.y - to.y) / kRadiansPerDegree;
}

void DirectionArrow::Describe(Fields<DirectionArrow>& fields) {
  fields.Required("_animator", &DirectionArrow::_animator);
  fields.Required("_canvasGroup", &DirectionArrow::_canvasGroup);
  fields.Required("_canvas", &DirectionArrow::_canvas);
}

void DirectionArrow::Show(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 1, std::move(onComplete));
}

void DirectionArrow::Hide(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 0, std::move(onComplete));
}

void DirectionArrow::SetOpenStay() {
  _animator->SetTrigger("open_stay");
}

void DirectionArrow::SetHideStay() {
  _animator->SetTrigger("hide_stay");
}

}  // namespace game::castle
