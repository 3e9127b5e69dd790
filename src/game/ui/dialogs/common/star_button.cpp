/*
 * Scales a star's filling, by tween or at once.
 */
#include "game/ui/dialogs/common/star_button.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game::ui {
namespace {

constexpr float kFillTime = 0.3f;

}  // namespace

REGISTER_CLASS_AS(StarButton, "Rate.StarButton");

void StarButton::Describe(Fields<StarButton>& fields) {
  fields.Required("_button", &StarButton::_button);
  fields.Required("_filledObject", &StarButton::_filledObject);
}

// Drops a running scale first, so that a quick `Hide` after `Show` leaves one tween on the
// filling. Without `smoothly` it ignores ease and delay and runs `onComplete` before returning.
void StarButton::ScaleTo(float scale, Ease ease, bool smoothly, float delay, Action onComplete) {
  TryCancelScaleLtd();
  if (!smoothly) {
    _filledObject->SetLocalScale(scale);
    return onComplete();
  }
  _scaleLtd = Tween::Scale(_filledObject, scale, kFillTime).Delay(delay).Ease(ease).OnComplete(onComplete);
}

}  // namespace game::ui
