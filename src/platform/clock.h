#pragma once

#include <cstdint>

#include "platform/date_time.h"

namespace platform {

// The two kinds of real time: one that measures how long something took, and one that the calendar goes by.
class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since 1 January of year 1. Never runs backwards, and ignores changes of the device's clock.
  virtual int64_t SteadyMilliseconds() const = 0;

  // The date and time that the device shows to the player.
  virtual DateTime LocalNow() const = 0;
};

}  // namespace platform
