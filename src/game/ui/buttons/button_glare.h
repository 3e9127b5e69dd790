#pragma once

#include "game/prelude.h"

namespace game::ui {

// A stripe of light that sweeps across a button, on request or at fixed intervals.
class ButtonGlare : public Component {
 public:
  static void Describe(Fields<ButtonGlare>& fields);

  void PlayGlare();

 private:
  void WhenCreated() override;
  void Tick() override;

  Ref<SceneObject> _glareGameObject;
  bool _playOnAwake = false;
  float _speed = 0.5f;  // seconds that one sweep takes
  float _delay = 2;

  float _buttonWidth = 0;
  float _glareWidth = 0;
  float _leftTimeToNextMove = 0;
};

}  // namespace game::ui
