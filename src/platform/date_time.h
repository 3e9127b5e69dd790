#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A date and time of day on the Gregorian calendar, as a wall clock shows it. It has no time zone, so every day is
// 24 hours long. The default is midnight of 1 January of year 1.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromMilliseconds(int64_t sinceYearOne);
  static DateTime FromUnixMilliseconds(int64_t since1970);
  // Reads "2026-12-24", "2026-12-24 18:30" or "2026-12-24 18:30:05".
  static std::optional<DateTime> Parse(std::string_view text);
  static bool IsLeapYear(int year);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int64_t Milliseconds() const { return _milliseconds; }

  // Midnight at the start of this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  // Negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const;

  // "2026-12-24 18:30:05"
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _milliseconds = 0;
};

}  // namespace platform
