#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game::ui {

// The hint at the foot of a reward dialog. It breathes for as long as it exists; its owner fades it in and out.
class TapToContinue : public Component {
 public:
  static void Describe(Fields<TapToContinue>& fields);

  Ref<engine::Button> Button() const { return _button; }

  void Show(bool smoothly, float time = 0, Action onComplete = {});
  void Hide(bool smoothly, float time = 0, Action onComplete = {});

 private:
  void WhenCreated() override { Pulse(0); }
  void Pulse(size_t step);

  Ref<engine::Button> _button;
  Ref<CanvasGroup> _canvasGroup;

  Tween _alphaLtd;
};

}  // namespace game::ui
