/*
 * Dims by animating a canvas group's alpha, and keeps the object active while the backdrop is
 * wanted or still fading out. `IsEnable` follows the latest request, not the visible state.
 */
#include "game/ui/effects/fade.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"

namespace game::ui {

REGISTER_CLASS(Fade);

void Fade::Init() {
  _canvasGroup = Node().GetOrAdd<CanvasGroup>();
  DisableFade();
}

void Fade::EnableFade(float intensity, float time, float delay, Action onCompleted) {
  _isEnable = true;
  Node().SetActive(true);
  FadeTo(intensity, time, delay, onCompleted);
}

void Fade::DisableFade(float time, float delay, Action onCompleted) {
  _isEnable = false;
  const auto hide = [this, onCompleted] {
    // Hidden before the caller's completion runs, so a completion that enables the fade again is
    // not undone by this line.
    Node().SetActive(false);
    onCompleted();
  };
  FadeTo(0, time, delay, {this, hide});
}

void Fade::FadeTo(float alpha, float time, float delay, Action onCompleted) {
  // Also needed for an instant change, or the old tween would overwrite the alpha.
  _fadeLTD.Cancel();
  if (time > 0) {
    _fadeLTD = Tween::Alpha(_canvasGroup, alpha, time).Delay(delay).OnComplete(onCompleted);
  } else {
    _canvasGroup->SetAlpha(alpha);
    onCompleted();
  }
}

}  // namespace game::ui
