/*
 * Keeps the frame clock in a per-run Clock, so a new run starts again from zero. BeginFrame
 * advances it once, before the phases are raised, and the getters only read it.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  int64_t frames = 0;
  float scale = 1;
};

}  // namespace

float Time::Delta() {
  return PerRun<Clock>().delta;
}
float Time::UnscaledDelta() {
  return PerRun<Clock>().unscaledDelta;
}
double Time::Now() {
  return PerRun<Clock>().now;
}
double Time::UnscaledNow() {
  return PerRun<Clock>().unscaledNow;
}
int64_t Time::FrameCount() {
  return PerRun<Clock>().frames;
}
void Time::SetScale(float scale) {
  PerRun<Clock>().scale = scale;
}
float Time::Scale() {
  return PerRun<Clock>().scale;
}

void Time::BeginFrame(double seconds) {
  Clock& clock = PerRun<Clock>();
  clock.unscaledDelta = static_cast<float>(seconds);
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 gives a delta of 1/6, while
  // the unscaled delta stays 2.
  clock.delta = static_cast<float>(std::min(seconds, kLongestFrame)) * clock.scale;
  clock.unscaledNow += seconds;
  clock.now += clock.delta;
  ++clock.frames;
}

}  // namespace engine
