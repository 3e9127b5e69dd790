/*
 * Scales a badge in and out and keeps it beating while shown, each beat step starting the next
 * from its own completion.
 */
#include "game/castle/interface/note_marker.h"

#include "engine/core/class_registry.h"
#include "game/ui/animation/transition.h"

namespace game::castle {
namespace {

constexpr float kBeatScale = 1.1f;
constexpr float kStepTime = 0.2f;
constexpr int kSteps = 4;
constexpr float kPause = 5;

}  // namespace

REGISTER_CLASS(NoteMarker);

void NoteMarker::Show(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = true;
  const auto stay = [this, onComplete] {
    onComplete();
    PlayStay(0);
  };
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne, {this, stay});
}

void NoteMarker::Hide(bool smoothly, float time, float delay, Action onComplete) {
  _isShown = false;
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, kZero, std::move(onComplete));
}

void NoteMarker::Beat(int step, float delay) {
  // Steps 0 to 3 aim at scales 1.1, 1, 1.1 and 1, 0.2 seconds each; step 4 only starts the cycle
  // again after a pause of 5 seconds, so one round takes 5.8.
  if (step == kSteps) return PlayStay(kPause);
  const bool swells = step % 2 == 0;
  ui::Transition{true, kStepTime, delay, swells ? Ease::OutQuad : Ease::InQuad}.Scale(
      _scaleLtd, this, swells ? kOne * kBeatScale : kOne, {this, [this, step] { Beat(step + 1, 0); }});
}

}  // namespace game::castle
