/*
 * Answers a click with a sound, a vibration and a dip in scale, each of which can be left out.
 * Init records the resting scale and subscribes Click, which scales down and, once that is done,
 * back up on the same tween. Disabling makes Click return early and can also snap the scale back
 * to rest.
 */
#include "game/ui/buttons/button_event_handler.h"

#include "engine/core/class_registry.h"
#include "engine/ui/controls/button.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/services/vibration_controller.h"

namespace game::ui {

REGISTER_CLASS(ButtonEventHandler);

void ButtonEventHandler::Describe(Fields<ButtonEventHandler>& fields) {
  fields.Optional("_button", &ButtonEventHandler::_button);
  fields.Optional("_scaleButton", &ButtonEventHandler::_scaleButton);
  fields.Optional("_time", &ButtonEventHandler::_time);
  fields.Optional("_playSound", &ButtonEventHandler::_playSound);
  fields.Optional("_playVibration", &ButtonEventHandler::_playVibration);
  fields.Optional("_pathToSound", &ButtonEventHandler::_pathToSound).CheckedAs("cue");
}

void ButtonEventHandler::Init() {
  // A second call would subscribe Click twice and might take the scale in the middle of a dip for
  // the resting one.
  if (std::exchange(_wasInitialize, true)) return;
  if (_button) _initScaleButton = _button->LocalScale();
  Node().GetOrAdd<Button>()->OnClick.Add({this, &ButtonEventHandler::Click});
}

void ButtonEventHandler::Click() {
  if (!_enable) return;
  if (_playSound) shell::PlayCue(_pathToSound);
  if (_playVibration) shell::VibrationController::LightImpactVibration();
  ScaleButtonDown({this, [this] { ScaleButtonUp(true); }});
}

void ButtonEventHandler::ScaleButtonDown(Action onComplete) {
  // With no object to scale, the callback is not called either.
  if (!_button) return;
  _scaleLtd.Cancel();
  // The amount is subtracted, not multiplied: 0.1 takes a resting scale of 1 to 0.9, and one of 2
  // to 1.9.
  _scaleLtd = Tween::Scale(_button, _initScaleButton - kOne * _scaleButton, _time).OnComplete(onComplete);
}

void ButtonEventHandler::ScaleButtonUp(bool smoothly, Action onComplete) {
  if (!_button) return;
  _scaleLtd.Cancel();
  if (smoothly) {
    _scaleLtd = Tween::Scale(_button, _initScaleButton, _time).OnComplete(onComplete);
  } else {
    _button->SetLocalScale(_initScaleButton);
    onComplete();
  }
}

void ButtonEventHandler::SetEnable(bool enable, bool needSetDefaultScale) {
  // Acts only on a real change, so repeating the same value leaves a running dip alone. Switching
  // off in the middle of a dip cancels it and restores the resting scale at once.
  if (std::exchange(_enable, enable) != enable && needSetDefaultScale) ScaleButtonUp(false);
}

}  // namespace game::ui
