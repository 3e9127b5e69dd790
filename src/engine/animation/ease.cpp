#include "engine/animation/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // goes a tenth too far
constexpr float kElasticPeriod = 0.3f;

// Each family is given by its "in" form; the other two are mirror images of it.
using Shape = float (*)(float);

float Sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
float Quart(float t) {
  return t * t * t * t;
}
float Quint(float t) {
  return t * t * t * t * t;
}
float Expo(float t) {
  return std::exp2(10 * (t - 1));
}
float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}
float Back(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float Elastic(float t) {
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kElasticPeriod);
}

// Four parabolic hops, each a quarter as high as the next.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

// In the order of the enumeration, where each family has its In, Out and InOut in a row.
constexpr Shape kFamilies[] = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
constexpr int kForms = 3;

}  // namespace

float ApplyEase(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;
  if (ease == Ease::Step) return 0;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Shape shape = kFamilies[index / kForms];
  switch (index % kForms) {
    case 0:
      return shape(progress);
    case 1:
      return 1 - shape(1 - progress);
    default:
      return progress < 0.5f ? shape(2 * progress) / 2 : 1 - shape(2 - 2 * progress) / 2;
  }
}

}  // namespace engine
