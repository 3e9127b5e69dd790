#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace game::ui {

// An easing drawn by hand. It maps progress from 0 to 1 to a share of the way, which may overshoot.
class SACurve : public Settings {
 public:
  static void Describe(Fields<SACurve>& fields);

  float Evaluate(float value) const { return _animationCurve.Evaluate(value); }

 private:
  Curve _animationCurve;
};

}  // namespace game::ui
