#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

// The feel of a click: a sound, a light vibration, and a short press-in that springs back. Only cosmetic; the click
// reaches its owner whether or not this is switched on.
class ButtonEventHandler : public Component {
 public:
  static void Describe(Fields<ButtonEventHandler>& fields);

  void Init();
  void Click();
  void ScaleButtonDown(Action onComplete = {});
  void ScaleButtonUp(bool smoothly, Action onComplete = {});

  bool Enable() const { return _enable; }
  void SetEnable(bool enable, bool needSetDefaultScale = false);

 private:
  void WhenCreated() override { Init(); }

  Ref<SceneObject> _button;
  float _scaleButton = 0.05f;
  float _time = 0.1f;
  bool _playSound = true;
  bool _playVibration = true;
  std::string _pathToSound = "button_click";

  bool _wasInitialize = false;
  bool _enable = true;
  Vec2 _initScaleButton;
  Tween _scaleLtd;
};

}  // namespace game::ui
