/*
 * Checks a clock that carries its time from run to run through a stored anchor. Within one boot it
 * follows the time since boot; after another boot only the wall clock can bridge the gap. A test
 * plays several runs by changing `machine`, storing the anchor and launching again on the same
 * preferences.
 */
#include "platform/desktop/anchored_clock.h"

#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "support/fake_services.h"

namespace platform::desktop {
namespace {

constexpr int64_t kHour = 3'600'000;

struct AnchoredClockTest : testing::Test {
  AnchoredClock Launch(const std::string& bootId) {
    // Reads `machine` through `this`, so later changes also reach clocks already launched.
    return AnchoredClock(preferences, bootId, [this] { return machine; });
  }

  support::FakeStorage storage;
  Preferences preferences{storage};
  const int64_t start = DateTime(2026, 6, 15).Milliseconds();
  AnchoredClock::Reading machine{.sinceBoot = 5 * kHour, .wall = start};
};

TEST_F(AnchoredClockTest, IgnoresTheWallClockUntilTheNextBoot) {
  AnchoredClock first = Launch("a");
  machine = {6 * kHour, start + 100 * kHour};
  EXPECT_EQ(first.SteadyMilliseconds(), start);
  // Adds 6 - 5 = 1 hour since boot, not the wall clock's 100.
  first.CatchUp();
  EXPECT_EQ(first.SteadyMilliseconds(), start + kHour);
  first.StoreAnchor();

  machine = {8 * kHour, start + 200 * kHour};
  AnchoredClock second = Launch("a");
  // 1 hour stored plus 8 - 6 = 2 since boot.
  EXPECT_EQ(second.SteadyMilliseconds(), start + 3 * kHour);
  second.StoreAnchor();

  machine = {0, start + 204 * kHour};
  // New boot id: 3 hours stored plus 204 - 200 = 4 by the wall clock.
  EXPECT_EQ(Launch("b").SteadyMilliseconds(), start + 7 * kHour);
}

TEST_F(AnchoredClockTest, NeverRunsBackwards) {
  Launch("a").StoreAnchor();
  machine = {kHour, start - 50 * kHour};
  EXPECT_EQ(Launch("b").SteadyMilliseconds(), start);
}

TEST_F(AnchoredClockTest, StartsAfreshFromADamagedAnchor) {
  for (const char* anchor : {"nonsense", "9223372036854775807 -5 0 a"}) {
    preferences.SetString("platform.clock_anchor", anchor);
    EXPECT_EQ(Launch("a").SteadyMilliseconds(), start);
  }
}

}  // namespace
}  // namespace platform::desktop
