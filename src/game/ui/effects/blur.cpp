/*
 * Shows a blurred snapshot through a canvas group's alpha and fades it out again. Both operations
 * go through `StartAfter`, which drops the pending start and the running fade, and then through
 * `FadeTo`.
 */
#include "game/ui/effects/blur.h"

#include "engine/core/class_registry.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"

namespace game::ui {

REGISTER_CLASS(Blur);

void Blur::Describe(Fields<Blur>& fields) {
  fields.Optional("_blurRadius", &Blur::_blurRadius);
  fields.Required("_camera", &Blur::_camera);
  fields.Required("_texture", &Blur::_texture);
  fields.Required("_canvasGroup", &Blur::_canvasGroup);
}

void Blur::Init() {
  DisableBlur(false);
}

void Blur::EnableBlur(bool smoothly, float time, float delay, Action onComplete) {
  const auto show = [=, this] {
    // Taken when the delay is over, not at the call, so the still matches the scene at the moment
    // it begins to appear.
    _texture->SetTexture(_camera->TakeSnapshot(Screen::Size(), _blurRadius));
    _texture->SetNativeSize();
    FadeTo(1, smoothly, time, onComplete);
  };
  StartAfter(delay, {this, show});
}

void Blur::DisableBlur(bool smoothly, float time, float delay, Action onComplete) {
  StartAfter(delay, {this, [=, this] { FadeTo(0, smoothly, time, onComplete); }});
}

void Blur::StartAfter(float delay, Action start) {
  // Without this the old fade would go on during the new delay; instead the alpha holds its
  // present value until the new start.
  _alphaLtd.Cancel();
  _delayLtd.Cancel();
  _delayLtd = Tween::DelayedCall(this, delay, start);
}

void Blur::FadeTo(float alpha, bool smoothly, float time, Action onComplete) {
  if (smoothly) {
    _alphaLtd = Tween::Alpha(_canvasGroup, alpha, time).OnComplete(onComplete);
  } else {
    _canvasGroup->SetAlpha(alpha);
    onComplete();
  }
}

}  // namespace game::ui
