#pragma once

#include <cstdint>

namespace engine {

// A seeded stream of random numbers, the same on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : _state(seed) {}

  uint64_t Next();
  // From `min` up to but not including `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  float Range(float min, float max);
  // From 0 up to but not including 1.
  double NextDouble();

 private:
  uint64_t _state;
};

// The run's own stream, which game rules draw from.
struct Random {
  static RandomSource& Source();
  // A second stream for what is only seen or heard, so that an effect never changes the course of a seeded game.
  static RandomSource& Cosmetic();

  static int Range(int min, int max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }
};

}  // namespace engine
