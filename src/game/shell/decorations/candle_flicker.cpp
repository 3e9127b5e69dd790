/*
 * Makes an object flicker by reading smooth noise at a position that moves with time. One noise
 * value drives both alpha and scale, so with the default settings the glow is largest when it is
 * brightest.
 */
#include "game/shell/decorations/candle_flicker.h"

#include <cmath>

#include "engine/core/class_registry.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace game::shell {

REGISTER_CLASS(CandleFlicker);

namespace {

constexpr float kLargestOffset = 100;

// Perlin noise along a line: wanders smoothly within 0..1, about a random slope at each whole number.
float Noise(double position) {
  // Seeding by the cell number gives the same slope for it each time, so neighbouring cells meet
  // without a jump.
  const auto slope = [](int64_t cell) { return RandomSource(static_cast<uint64_t>(cell)).Range(-1.f, 1.f); };
  const int64_t cell = ToInt64(std::floor(position));
  const float t = static_cast<float>(position - static_cast<double>(cell));
  // Rises from 0 to 1, flat at both ends; t = 0.5 gives 0.125 * 4 = 0.5.
  const float blend = t * t * t * (t * (t * 6 - 15) + 10);
  return Clamp01(0.5f + Lerp(slope(cell) * t, slope(cell + 1) * (t - 1), blend));
}

}  // namespace

void CandleFlicker::Describe(Fields<CandleFlicker>& fields) {
  fields.Optional("minAlpha", &CandleFlicker::minAlpha);
  fields.Optional("maxAlpha", &CandleFlicker::maxAlpha);
  fields.Optional("scaleIntensity", &CandleFlicker::scaleIntensity);
  fields.Optional("baseScale", &CandleFlicker::baseScale);
  fields.Optional("speed", &CandleFlicker::speed);
}

void CandleFlicker::WhenCreated() {
  _canvasGroup = Node().Get<CanvasGroup>();
  _randomOffset = Random::Cosmetic().Range(0.f, kLargestOffset);
  // Read once at creation, before Tick begins to change the scale.
  if (baseScale == kZero) baseScale = Node().LocalScale();
}

void CandleFlicker::Tick() {
  if (!_canvasGroup) return;
  const float noise = Noise((Time::Now() + _randomOffset) * speed);
  _canvasGroup->SetAlpha(Lerp(minAlpha, maxAlpha, noise));
  // Noise of 0.5 gives baseScale itself; the default intensity swings it by 0.1 either way.
  Node().SetLocalScale(baseScale + kOne * Lerp(-scaleIntensity, scaleIntensity, noise));
}

}  // namespace game::shell
