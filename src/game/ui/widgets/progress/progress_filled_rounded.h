#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace game::ui {

// A bar with round ends. Its filling is as long as the masked area it lies in, and slides into it from one side.
class ProgressFilledRounded : public Component {
 public:
  static void Describe(Fields<ProgressFilledRounded>& fields);

  // Whether the filling is on its way.
  bool UpdatedNow() const { return _changeLtd.IsRunning(); }

  // From 0 to 1.
  void SetProgress(float value, bool smoothly, float time = 0, float delay = 0, Action onComplete = {},
                   Ease easy = Ease::Linear);
  // The bar is full at 0.
  void SetPositionXFilling(float xPosition, bool smoothly, float time = 0, float delay = 0, Action onComplete = {},
                           Ease easy = Ease::Linear);
  void TryCancelChangeLtd(bool needComplete = false) { _changeLtd.Cancel(needComplete); }

 private:
  Ref<SceneObject> _area;
  Ref<SceneObject> _filling;
  bool _playVibration = true;
  bool _isLeft = true;

  Tween _changeLtd;
};

}  // namespace game::ui
