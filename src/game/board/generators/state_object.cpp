/*
 * Scales a state view in to full size and out to nothing over `_showHideTime`; both directions go
 * through the one tween that TryCancelScaleLtd cancels, and the caller's action goes along as the
 * completion.
 */
#include "game/board/generators/state_object.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::board {

REGISTER_CLASS(StateObject);

void StateObject::Describe(Fields<StateObject>& fields) {
  fields.Required("_health", &StateObject::_health);
  fields.Optional("_showHideTime", &StateObject::_showHideTime);
}

void StateObject::Show(bool smoothly, Action onComplete) {
  ui::Pop(true, smoothly, _showHideTime).Scale(_scaleLtd, this, kOne, onComplete);
}

void StateObject::Hide(bool smoothly, Action onComplete) {
  ui::Pop(false, smoothly, _showHideTime).Scale(_scaleLtd, this, kZero, onComplete);
}

}  // namespace game::board
