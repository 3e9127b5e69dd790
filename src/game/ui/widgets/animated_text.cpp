/*
 * Scales a label at once or over time, and builds its pulse from the same timed scaling. One tween
 * is shared by all of this, so a new scale replaces the one under way.
 */
#include "game/ui/widgets/animated_text.h"

#include "engine/core/class_registry.h"
#include "engine/text/text.h"

namespace game::ui {

REGISTER_CLASS(AnimatedText);

constexpr int kBlinkPulses = 2;
constexpr float kBlinkScale = 1.05f;
constexpr float kBlinkStepTime = 0.2f;

void AnimatedText::Describe(Fields<AnimatedText>& fields) {
  fields.Required("_text", &AnimatedText::_text);
}

void AnimatedText::WhenCreated() {
  _initScale = Node().LocalScale();
}

void AnimatedText::SetScale(Vec2 scale) {
  _scaleLtd.Cancel();
  Node().SetLocalScale(scale);
}

void AnimatedText::SetScale(Vec2 scale, float time, float delay, Action onComplete, Ease easy) {
  _scaleLtd.Cancel();
  _scaleLtd = Tween::Scale(Node(), scale, time).Delay(delay).Ease(easy).OnComplete(onComplete);
}

void AnimatedText::PlayBlinkEffect(float delay) {
  Pulse(kBlinkPulses, delay);
}

void AnimatedText::Pulse(int count, float delay) {
  if (count == 0) return;
  // A pulse is two tweens, up to 1.05 of the resting scale and back, and the end of the second
  // starts the next pulse. Two pulses take 4 x 0.2 = 0.8 seconds after the delay, which only the
  // first one waits for.
  const Action again{this, [this, count] { Pulse(count - 1, 0); }};
  SetScale(_initScale * kBlinkScale, kBlinkStepTime, delay,
           {this, [this, again] { SetScale(_initScale, kBlinkStepTime, 0, again); }});
}

}  // namespace game::ui
