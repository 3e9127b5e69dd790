#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"

namespace platform {
class Preferences;
}

namespace platform::desktop {

// The steady time is the time since the machine started plus an offset, which an anchor in the preferences carries
// from run to run. Only across a reboot is there nothing better to go by than the wall clock.
//
// It moves only when the frame loop says so. That lets the loop notice a sleep of the machine and tell the game that it
// was left before the sleep, not after it.
class AnchoredClock final : public Clock {
 public:
  struct Reading {
    // Milliseconds since the machine started, sleep included.
    int64_t sinceBoot = 0;
    // UTC, in milliseconds since year 1.
    int64_t wall = 0;
  };

  // Goes by the machine's own clocks.
  explicit AnchoredClock(Preferences& preferences);
  AnchoredClock(Preferences& preferences, std::string bootId, std::function<Reading()> read);

  int64_t SteadyMilliseconds() const override { return _now; }
  DateTime LocalNow() const override;

  // How far the steady time is behind.
  int64_t LagMilliseconds() const;
  void CatchUp() { _now += LagMilliseconds(); }

  // Call before each commit: the anchor is then never older than a time stamp saved with it.
  void StoreAnchor();

 private:
  Preferences& _preferences;
  std::string _bootId;
  std::function<Reading()> _read;
  int64_t _offset = 0;
  int64_t _now = 0;
};

}  // namespace platform::desktop
