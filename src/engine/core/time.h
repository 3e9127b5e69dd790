#pragma once

#include <cstdint>

namespace engine {

// The frame clock. It stands still within a frame.
class Time {
 public:
  // Seconds of game time in this frame: scaled, and capped so that a stall does not skip whole animations.
  static float Delta();
  // Real seconds since the last frame, however many.
  static float UnscaledDelta();
  // The sums of the two since the start of the run.
  static double Now();
  static double UnscaledNow();
  static int64_t FrameCount();

  // Takes effect from the next frame.
  static void SetScale(float scale);
  static float Scale();

 private:
  friend class Runtime;
  static void BeginFrame(double seconds);
};

}  // namespace engine
