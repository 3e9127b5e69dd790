/*
 * Keeps a steady time that carries on from one run to the next. The constructor resumes from the
 * anchor in the preferences, or starts at the wall clock when no anchor can be read, and fixes the
 * offset from the time since boot. After that the steady time stands still until CatchUp adds the
 * lag, and StoreAnchor writes down the readings for the next run.
 */
#include "platform/desktop/anchored_clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/preferences.h"

namespace platform::desktop {
namespace {

constexpr std::string_view kAnchorKey = "platform.clock_anchor";

// What the clocks showed when the game was last saved.
struct Anchor {
  int64_t steady = 0;
  AnchoredClock::Reading reading;
  std::string bootId;
};

std::optional<Anchor> ParseAnchor(const std::string& text) {
  Anchor anchor;
  std::istringstream stream(text);
  if (!(stream >> anchor.steady >> anchor.reading.sinceBoot >> anchor.reading.wall)) return std::nullopt;
  // The boot id may be missing without harm to the anchor, which then counts as coming from
  // another boot.
  stream >> anchor.bootId;
  for (const int64_t time : {anchor.steady, anchor.reading.sinceBoot, anchor.reading.wall}) {
    // A time that the clamp would change lies outside years 1 to 9999. Refusing it also keeps the
    // constructor's sums from overflowing.
    if (DateTime::FromMilliseconds(time).Milliseconds() != time) return std::nullopt;
  }
  return anchor;
}

int64_t Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

AnchoredClock::Reading ReadMachineClocks() {
  return {.sinceBoot = Milliseconds(CLOCK_BOOTTIME),
          .wall = DateTime::FromUnixMilliseconds(Milliseconds(CLOCK_REALTIME)).Milliseconds()};
}

std::string ReadBootId() {
  std::string id;
  std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
  return id;
}

}  // namespace

AnchoredClock::AnchoredClock(Preferences& preferences) : AnchoredClock(preferences, ReadBootId(), ReadMachineClocks) {}

AnchoredClock::AnchoredClock(Preferences& preferences, std::string bootId, std::function<Reading()> read)
    : _preferences(preferences), _bootId(std::move(bootId)), _read(std::move(read)) {
  const Reading now = _read();
  int64_t steady = now.wall;
  if (const auto anchor = ParseAnchor(_preferences.GetString(kAnchorKey))) {
    const bool sameBoot = !_bootId.empty() && anchor->bootId == _bootId;
    // The time since boot starts again with each boot, so it is comparable only within one. An
    // anchor of steady 10,000 at 4,000 since boot, read again at 9,000, resumes at 15,000. A wall
    // clock that was set back would give a negative span, which counts as 0.
    const int64_t elapsed = sameBoot ? now.sinceBoot - anchor->reading.sinceBoot : now.wall - anchor->reading.wall;
    steady = anchor->steady + std::max<int64_t>(elapsed, 0);
  }
  _offset = steady - now.sinceBoot;
  _now = steady;
}

int64_t AnchoredClock::LagMilliseconds() const {
  return _read().sinceBoot + _offset - _now;
}

DateTime AnchoredClock::LocalNow() const {
  const int64_t now = Milliseconds(CLOCK_REALTIME);
  const time_t seconds = now / 1000;
  tm local{};
  localtime_r(&seconds, &local);
  return DateTime::FromUnixMilliseconds(now + int64_t{local.tm_gmtoff} * 1000);
}

void AnchoredClock::StoreAnchor() {
  // A fresh reading, not _now: the stored steady time includes the lag that has not been caught up
  // yet.
  const Reading now = _read();
  _preferences.SetString(kAnchorKey,
                         fmt::format("{} {} {} {}", now.sinceBoot + _offset, now.sinceBoot, now.wall, _bootId));
}

}  // namespace platform::desktop
