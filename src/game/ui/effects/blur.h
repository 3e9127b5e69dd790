#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Camera;
class CanvasGroup;
class RawImage;
}  // namespace engine

namespace game::ui {

// Lays a blurred still of what the location camera sees over the location. Both operations wait for a later frame, even
// without a delay, and each cancels whatever the one before has not finished.
class Blur : public Component {
 public:
  static void Describe(Fields<Blur>& fields);

  void Init();
  void EnableBlur(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});
  void DisableBlur(bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  void StartAfter(float delay, Action start);
  void FadeTo(float alpha, bool smoothly, float time, Action onComplete);

  float _blurRadius = 24;
  Ref<Camera> _camera;
  Ref<RawImage> _texture;
  Ref<CanvasGroup> _canvasGroup;
  Tween _delayLtd;
  Tween _alphaLtd;
};

}  // namespace game::ui
