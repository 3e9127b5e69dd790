#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game::ui {

// The backdrop that dims what is behind a dialog, a location or a builder, through the CanvasGroup of its object. A
// fade that is started during another cancels it, and that one's completion never runs. With no time, a fade completes
// inside the call, whatever its delay.
class Fade : public Component {
 public:
  // To be called before anything else; leaves the backdrop hidden.
  void Init();

  void EnableFade(float intensity, float time = 0, float delay = 0, Action onCompleted = {});
  void DisableFade(float time = 0, float delay = 0, Action onCompleted = {});
  bool IsEnable() const { return _isEnable; }

 private:
  void FadeTo(float alpha, float time, float delay, Action onCompleted);

  Ref<CanvasGroup> _canvasGroup;
  Tween _fadeLTD;
  bool _isEnable = false;
};

}  // namespace game::ui
