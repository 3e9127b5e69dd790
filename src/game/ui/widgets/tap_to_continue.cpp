/*
 * Pulses the hint's scale in an endless loop, while Show and Hide fade its canvas group. The two
 * touch different properties, so a fade can run at any point of the pulse.
 */
#include "game/ui/widgets/tap_to_continue.h"

#include <array>

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/ui/animation/transition.h"

namespace game::ui {
namespace {

struct PulseStep {
  float scale;
  float time;
};

constexpr std::array<PulseStep, 3> kPulse{{{1.05f, 0.5f}, {0.95f, 1}, {1, 0.5f}}};

}  // namespace

REGISTER_CLASS(TapToContinue);

void TapToContinue::Describe(Fields<TapToContinue>& fields) {
  fields.Required("_button", &TapToContinue::_button);
  fields.Required("_canvasGroup", &TapToContinue::_canvasGroup);
}

void TapToContinue::Show(bool smoothly, float time, Action onComplete) {
  Transition{smoothly, time}.Alpha(_alphaLtd, _canvasGroup, 1, onComplete);
}

void TapToContinue::Hide(bool smoothly, float time, Action onComplete) {
  Transition{smoothly, time}.Alpha(_alphaLtd, _canvasGroup, 0, onComplete);
}

void TapToContinue::Pulse(size_t step) {
  Tween::Scale(this, kPulse.at(step).scale, kPulse.at(step).time).OnComplete({this, [this, step] {
                                                                                // After step 2 the index wraps to 0.
                                                                                Pulse((step + 1) % kPulse.size());
                                                                              }});
}

}  // namespace game::ui
