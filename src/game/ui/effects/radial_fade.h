#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game::ui {

// A curtain over its image that closes onto a point, or opens from it, through a round opening. It moves in real time,
// also while the game is paused. A fade that is started during another cancels it, and that one's completion never
// runs.
class RadialFade : public Component {
 public:
  static void Describe(Fields<RadialFade>& fields);

  // Leaves the curtain open and hidden.
  void Init();

  // Closes the curtain; an intensity of 1 closes it fully.
  void EnableFade(float intensity, float time = 0, float delay = 0, Action onCompleted = {});
  // Opens the curtain and hides it.
  void DisableFade(float time = 0, float delay = 0, Action onCompleted = {});
  bool IsEnable() const { return _isEnable; }

  // How far the curtain is open, from 0 to 1.
  void SetFade(float value);

 private:
  void WhenCreated() override { Apply(); }
  void WhenEnabled() override { Apply(); }
  void WhenResized() override { Apply(); }
  void WhenAnimated() override { Apply(); }
  void WhenDestroyed() override { _fadeLTD.Cancel(); }

  void FadeTo(float fade, float time, float delay, Action onCompleted);
  void Apply();

  Color _color{0, 0, 0, 1};
  float _fade = 1;
  Vec2 _center{0.5f, 0.5f};
  float _softness = 0.05f;
  Ref<Image> _image;
  Tween _fadeLTD;
  bool _isEnable = false;
};

}  // namespace game::ui
