/*
 * Spins its node on every tick and offers fades and scalings that callers can time and chain
 * through a completion action. Opacity and size are animated through separate tweens, so a fade
 * and a scaling can overlap.
 */
#include "game/events/merge_activities/tornado_effect.h"

#include "engine/core/class_registry.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/shell/audio/sound_manager.h"
#include "game/ui/animation/transition.h"

namespace game::events {
namespace {

constexpr float kDegreesPerSecond = 400;

}  // namespace

REGISTER_CLASS(TornadoEffect);

void TornadoEffect::Describe(Fields<TornadoEffect>& fields) {
  fields.Base<SortedView>();
  fields.Required("_canvasGroup", &TornadoEffect::_canvasGroup);
}

void TornadoEffect::Tick() {
  // Multiplying by the frame time keeps the speed independent of the frame rate: a frame of 0.02 s
  // turns the node by 8 degrees.
  Node().SetLocalAngle(Node().LocalAngle() + Time::Delta() * kDegreesPerSecond);
}

void TornadoEffect::PlaySound() {
  shell::PlayCue("tornado");
}

void TornadoEffect::ShowAlpha(bool smoothly, float time, float delay, Action onComplete) {
  // Showing and hiding use the same tween handle, as both drive the one opacity value.
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 1, onComplete);
}

void TornadoEffect::HideAlpha(bool smoothly, float time, float delay, Action onComplete) {
  ui::Transition{smoothly, time, delay}.Alpha(_alphaLtd, _canvasGroup, 0, onComplete);
}

void TornadoEffect::ShowScale(bool smoothly, float scale, float time, float delay, Action onComplete) {
  // The target is a uniform scale, so 1.5 enlarges all axes alike.
  ui::Pop(true, smoothly, time, delay).Scale(_scaleLtd, this, kOne * scale, onComplete);
}

void TornadoEffect::HideScale(bool smoothly, float time, float delay, Action onComplete) {
  ui::Pop(false, smoothly, time, delay).Scale(_scaleLtd, this, kZero, onComplete);
}

}  // namespace game::events
