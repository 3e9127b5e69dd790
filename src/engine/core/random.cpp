/*
 * Steps a 64-bit state, mixes its bits and scales the result into the range asked for, so the seed
 * and the order of draws decide the numbers.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Streams {
  RandomSource rules{Runtime::Current().Options().seed};
  // Seeded by the first draw from `rules`, which must therefore be declared first.
  RandomSource cosmetic{rules.Next()};
};

}  // namespace

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t z = _state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, because the span can exceed an int, as from -2000000000 to
  // 2000000000.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  return LerpUnclamped(min, max, static_cast<float>(NextDouble()));
}

double RandomSource::NextDouble() {
  // Keeps the top 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

RandomSource& Random::Source() {
  return PerRun<Streams>().rules;
}
RandomSource& Random::Cosmetic() {
  return PerRun<Streams>().cosmetic;
}

}  // namespace engine
