#pragma once

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game::ui {

// A bar or a ring that uncovers a share of an image.
class ProgressFilled : public Component {
 public:
  static void Describe(Fields<ProgressFilled>& fields);

  bool UpdatedNow() const { return _changeLTD.IsRunning(); }
  // The last target, which is also where the next change starts.
  float CurrentValue() const { return _currentValue; }

  // From 0 to 1.
  void SetProgress(float value, bool smoothly, float time = 0, float delay = 0, Action onComplete = {});

 private:
  Ref<Image> _fiil;

  Tween _changeLTD;
  float _currentValue = 0;
};

}  // namespace game::ui
