#pragma once

#include "game/prelude.h"

namespace game::ui {

// Makes an object swell and shrink a few times, to draw the eye.
class BlinkObject : public Component {
 public:
  static void Describe(Fields<BlinkObject>& fields);

  // Each half of a pulse takes `time`. The pulses of an earlier call go on.
  void Play(int count, float upScale, float time, float delay = 0, Action onComplete = {}, Action onUpScale = {},
            Action onDownScale = {});

 private:
  void WhenEnabled() override { RememberScale(); }
  void RememberScale();

  Ref<SceneObject> _obj;

  std::optional<Vec2> _initialScale;
};

}  // namespace game::ui
