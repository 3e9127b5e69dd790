/*
 * Pops a button in and out, pulses it, and passes sorting on to its canvas if it has one. Showing,
 * hiding and pulsing share one scale tween, so whichever starts last replaces the others. Each of
 * them also switches the event handler's press feedback, which is off while the button is hidden
 * and during a pulse. Tick counts down to the next blink as long as repeated blinking is on.
 */
#include "game/ui/buttons/animated_button.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/shell/services/vibration_controller.h"
#include "game/ui/buttons/button_event_handler.h"
#include "game/ui/buttons/buy_crystals_button.h"

namespace game::ui {
namespace {

constexpr float kScaleTime = 0.3f;
constexpr float kPulseStepTime = 0.2f;
constexpr float kBlinkScale = 0.8f;
constexpr float kCollisionScale = 1.1f;

}  // namespace

REGISTER_CLASS(AnimatedButton);

void AnimatedButton::Describe(Fields<AnimatedButton>& fields) {
  fields.Required("_button", &AnimatedButton::_button);
  fields.Optional("_text", &AnimatedButton::_text);
  fields.Optional("buyCrystalsButton", &AnimatedButton::buyCrystalsButton);
  fields.Required("_buttonEventHandler", &AnimatedButton::_buttonEventHandler);
  fields.Optional("_canvas", &AnimatedButton::_canvas);
  fields.Optional("_plauPlayCollisionVibration", &AnimatedButton::_plauPlayCollisionVibration);
}

void AnimatedButton::Init() {
  // Pulses are measured from this scale and return to it, so it must be read while the button is
  // at rest. Calling Init in the middle of an animation would record a passing size.
  _initScaleButton = _button->Node().LocalScale();
}

void AnimatedButton::SetSortingLayerAndOrder(std::string_view layer, int order) {
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void AnimatedButton::SetSortingLayer(std::string_view layer) {
  if (_canvas) _canvas->SetLayer(layer);
}

void AnimatedButton::SetSortingOrder(int order) {
  if (_canvas) _canvas->SetOrder(order);
}

std::string AnimatedButton::GetSortingLayer() const {
  return _canvas ? _canvas->Layer() : std::string();
}

int AnimatedButton::GetSortingOrder() const {
  return _canvas ? _canvas->Order() : -1;
}

void AnimatedButton::HideScale(bool smoothly, float delay, Action onComplete, Action onUpdate, Ease ease) {
  ScaleTo(false, smoothly, delay, onComplete, onUpdate, ease);
}

void AnimatedButton::ShowScale(bool smoothly, float delay, Action onComplete, Action onUpdate, Ease ease) {
  ScaleTo(true, smoothly, delay, onComplete, onUpdate, ease);
}

void AnimatedButton::ScaleTo(bool isShown, bool smoothly, float delay, Action onComplete, Action onUpdate, Ease ease) {
  // Otherwise an earlier pulse or pop would go on changing the scale against this one.
  _scaleLtd.Cancel();
  // IsShown tells the state being headed for, from the moment of the call, even while a delay is
  // still running.
  _isShown = isShown;
  _buttonEventHandler->SetEnable(isShown);
  const float scale = isShown ? 1 : 0;
  if (smoothly) {
    _scaleLtd = Tween::Scale(Node(), scale, kScaleTime).Delay(delay).Ease(ease);
    _scaleLtd.OnUpdate(onUpdate).OnComplete(onComplete);
  } else {
    Node().SetLocalScale(scale);
    // Without a tween there are no updates, so this is called once by hand after the scale is set,
    // and before the completion. Both run before the method returns.
    onUpdate();
    onComplete();
  }
}

void AnimatedButton::PlayBlinkAnimation() {
  // Two pulses of two steps at 0.2 seconds each, 0.8 seconds in all.
  Pulse(kBlinkScale, 2);
}

void AnimatedButton::PlayRepeatingBlinkAnimation(float delay, float timeToNextBlinkAnimation) {
  _needRepeatingBlinkAnimation = true;
  _delayBetweenRepeatingBlink = delay;
  _timeToNextBlinkAnimation = timeToNextBlinkAnimation;
}

void AnimatedButton::PlayCollisionAnimation() {
  if (_plauPlayCollisionVibration) shell::VibrationController::MediumImpactVibration();
  Pulse(kCollisionScale, 1);
}

void AnimatedButton::Pulse(float factor, int count) {
  _scaleLtd.Cancel();
  // Pulse calls itself with one less each time. A count of 2 runs as 2, 1, 0: the first two keep
  // the feedback off, and the last turns it back on and ends the chain.
  _buttonEventHandler->SetEnable(count == 0);
  if (count == 0) return;
  // The factor and count are captured by value because the steps run long after this call has
  // returned.
  const Action again{this, [=, this] { Pulse(factor, count - 1); }};
  const Action back{
      this, [=, this] { _scaleLtd = Tween::Scale(Node(), _initScaleButton, kPulseStepTime).OnComplete(again); }};
  _scaleLtd = Tween::Scale(Node(), _initScaleButton * factor, kPulseStepTime).OnComplete(back);
}

void AnimatedButton::Tick() {
  if (!_needRepeatingBlinkAnimation) return;
  _timeToNextBlinkAnimation -= Time::Delta();
  if (_timeToNextBlinkAnimation > 0) return;
  // The delay counts from the start of one blink to the start of the next. With a delay of 5 and a
  // first wait of 1, blinks come after 1 second, then about 6 and 11. A delay under 0.8 would cut
  // each blink short, as a new pulse cancels the running one.
  _timeToNextBlinkAnimation = _delayBetweenRepeatingBlink;
  PlayBlinkAnimation();
}

}  // namespace game::ui
