/*
 * Drives a round curtain by one number, the openness in _fade, which Apply writes into the image's
 * material together with the colour, centre and softness. EnableFade and DisableFade choose a
 * target and FadeTo moves there, by tween or at once.
 */
#include "game/ui/effects/radial_fade.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

namespace game::ui {

REGISTER_CLASS(RadialFade);

void RadialFade::Describe(Fields<RadialFade>& fields) {
  fields.Optional("_color", &RadialFade::_color);
  fields.Optional("_fade", &RadialFade::_fade);
  fields.Optional("_center", &RadialFade::_center);
  fields.Optional("_softness", &RadialFade::_softness);
  fields.Optional("_image", &RadialFade::_image);
}

void RadialFade::Init() {
  DisableFade();
}

void RadialFade::EnableFade(float intensity, float time, float delay, Action onCompleted) {
  _isEnable = true;
  Node().SetActive(true);
  // Intensity is the reverse of openness: 0.7 leaves the curtain 0.3 open.
  FadeTo(Clamp01(1 - intensity), time, delay, onCompleted);
}

void RadialFade::DisableFade(float time, float delay, Action onCompleted) {
  _isEnable = false;
  const auto hide = [this, onCompleted] {
    // The object is hidden before the completion runs, so a completion that shows it again has the
    // last word.
    Node().SetActive(false);
    onCompleted();
  };
  FadeTo(1, time, delay, {this, hide});
}

void RadialFade::SetFade(float value) {
  _fade = Clamp01(value);
  Apply();
}

void RadialFade::FadeTo(float fade, float time, float delay, Action onCompleted) {
  // A running tween would overwrite the new value, so it goes first even when the change is
  // immediate. Without a positive time the delay is skipped too.
  _fadeLTD.Cancel();
  if (time > 0) {
    _fadeLTD = Tween::Value(this, _fade, fade, time, {this, &RadialFade::SetFade})
                   .Delay(delay)
                   .UnscaledTime()
                   .OnComplete(onCompleted);
  } else {
    SetFade(fade);
    onCompleted();
  }
}

void RadialFade::Apply() {
  if (!_image) _image = Node().Get<Image>();
  if (!_image) return;
  const Vec2 size = _image->Node().Size();
  // The floor of 1 on the height avoids a division by zero for an image without height.
  _image->GetMaterial().effect = CurtainEffect{_color, _fade, _center, _softness, size.x / std::max(size.y, 1.0f)};
}

}  // namespace game::ui
