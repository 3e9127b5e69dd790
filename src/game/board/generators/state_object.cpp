#include "game/board/generators/state_object.h"

#include "engine/core/class_registry.h"

namespace game::board {

REGISTER_CLASS(StateObject);

void StateObject::Describe(Fields<StateObject>& fields) {
  fields.Required("_health", &StateObject::_health);
  fields.Optional("_showHideTime", &StateObject::_showHideTime);
}

void StateObject::Show(bool smoothly, Action onComplete) {
  ScaleTo(1, Ease::OutBack, smoothly, onComplete);
}

void StateObject::Hide(bool smoothly, Action onComplete) {
  ScaleTo(0, Ease::InBack, smoothly, onComplete);
}

void StateObject::ScaleTo(float scale, Ease ease, bool smoothly, Action onComplete) {
  TryCancelScaleLtd();
  if (smoothly) {
    _scaleLtd = Tween::Scale(this, scale, _showHideTime).Ease(ease).OnComplete(onComplete);
  } else {
    Node().SetLocalScale(scale);
    onComplete();
  }
}

}  // namespace game::board
