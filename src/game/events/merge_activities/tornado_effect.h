#pragma once

#include "engine/animation/tween.h"
#include "game/ui/sorted_view.h"

namespace engine {
class CanvasGroup;
}

namespace game::events {

// The whirlwind that carries the festival's items from one stage to the next. It spins for as long as it exists.
class TornadoEffect : public ui::SortedView {
 public:
  static void Describe(Fields<TornadoEffect>& fields);

  static void PlaySound();
  void ShowAlpha(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void HideAlpha(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void ShowScale(bool smoothly, float scale, float time = 0, float delay = 0, Action onComplete = {});
  void HideScale(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  void Tick() override;

  Ref<CanvasGroup> _canvasGroup;
  Tween _alphaLtd;
  Tween _scaleLtd;
};

}  // namespace game::events
