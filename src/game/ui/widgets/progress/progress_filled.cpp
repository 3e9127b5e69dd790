/*
 * Clamps the wanted share to 0..1 and brings the image's fill amount to it, at once or over time.
 */
#include "game/ui/widgets/progress/progress_filled.h"

#include <utility>

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "game/ui/animation/transition.h"

namespace game::ui {

REGISTER_CLASS(ProgressFilled);

void ProgressFilled::Describe(Fields<ProgressFilled>& fields) {
  fields.Required("_fiil", &ProgressFilled::_fiil);
}

void ProgressFilled::SetProgress(float value, bool smoothly, float time, float delay, Action onComplete) {
  // The target is stored before the run ends: a change from 0.2 to 0.8 that is interrupted by 0.4
  // goes on from 0.8.
  const float from = std::exchange(_currentValue, Clamp01(value));
  Transition{smoothly, time, delay}.Value(_changeLTD, this, from, _currentValue,
                                          {this, [this](float amount) { _fiil->SetFillAmount(amount); }}, onComplete);
}

}  // namespace game::ui
