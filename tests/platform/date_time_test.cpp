/*
 * Checks a calendar time counted in milliseconds from the start of year 1: its arithmetic, its
 * limits and its parser.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(DateTime, CountsMillisecondsFromYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Milliseconds(), 0);
  // 719,162 days of 86,400,000 milliseconds.
  EXPECT_EQ(DateTime(1970, 1, 1).Milliseconds(), 62'135'596'800'000);
  // The last millisecond of a leap day is cut off, not rounded up into March.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'251'199'999).ToString(), "2024-02-29 23:59:59");
}

TEST(DateTime, AddsAcrossMonthsAndYears) {
  EXPECT_EQ(DateTime(2026, 12, 31, 23, 30).AddHours(12), DateTime(2027, 1, 1, 11, 30));
  EXPECT_EQ(DateTime(2028, 3, 1).AddDays(-1), DateTime(2028, 2, 29));
  const DateTime evening(2026, 6, 15, 22, 0, 30);
  // From 22:00:30 to midnight is 1:59:30, or 7170 seconds.
  EXPECT_EQ(evening.Date().AddDays(1).SecondsSince(evening), 7170);
}

TEST(DateTime, StaysOnTheCalendarWhateverIsAdded) {
  const DateTime day(2026, 6, 15);
  // Sums beyond either end stop at the calendar's first or last moment, and NaN leaves the date as
  // it was.
  EXPECT_EQ(day.AddSeconds(std::numeric_limits<double>::infinity()).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(day.AddSeconds(-1e300), DateTime());
  EXPECT_EQ(day.AddSeconds(std::numeric_limits<double>::quiet_NaN()), day);
}

TEST(DateTime, ParsesOnlyDatesThatExist) {
  EXPECT_EQ(DateTime::Parse("2026-12-24"), DateTime(2026, 12, 24));
  EXPECT_EQ(DateTime::Parse("2026-12-24 18:30"), DateTime(2026, 12, 24, 18, 30));
  EXPECT_EQ(DateTime::Parse("2026-12-24 18:30:05"), DateTime(2026, 12, 24, 18, 30, 5));
  for (const char* text : {"", "2026-12", "2026-02-29", "2026-12-24 18", "2026-12-24 24:00", "2026-12-24x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  // 257 would wrap to 1 in eight bits, so the check must come before any narrowing.
  EXPECT_THROW(DateTime(2026, 257, 1), std::out_of_range);
}

}  // namespace
}  // namespace platform
