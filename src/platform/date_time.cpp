/*
 * Holds a moment as one count of milliseconds since the start of year 1 and works out the calendar
 * fields on demand. std::chrono converts between days and dates, with a shift because its days
 * count from 1970; the time of day is plain division. FromMilliseconds clamps and the public
 * constructor throws, so the count stays between 0 and the last millisecond of 9999. The divisions
 * and remainders rely on its not being negative.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kDaysBefore1970 = 719162;
constexpr int kLastYear = 9999;
constexpr int64_t kLastMillisecond = 3652059 * kDay - 1;

std::chrono::year_month_day CalendarDate(int64_t milliseconds) {
  return std::chrono::sys_days(std::chrono::days(milliseconds / kDay - kDaysBefore1970));
}

std::chrono::year_month_day CalendarDate(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

// The plain ranges are tested before the date is built: chrono keeps months and days in small
// unsigned types, where an oversized number could turn into a valid one. ok() then rejects days
// such as 30 February.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) &&
         CalendarDate(year, month, day).ok() && within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("No such date and time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const int64_t days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
  // For 00:00:01 on 2 January of year 1, days is -719161, so one whole day and one second make
  // 86,401,000.
  _milliseconds = (days + kDaysBefore1970) * kDay + hour * kHour + minute * kMinute + second * kSecond;
}

DateTime DateTime::FromMilliseconds(int64_t sinceYearOne) {
  DateTime result;
  result._milliseconds = std::clamp<int64_t>(sinceYearOne, 0, kLastMillisecond);
  return result;
}

DateTime DateTime::FromUnixMilliseconds(int64_t since1970) {
  return FromMilliseconds(since1970 + kDaysBefore1970 * kDay);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, end = 0;
  // NOLINTNEXTLINE(cert-err34-c): the widths keep each number small, and the end shows whether all of it was read
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n %2d:%2d%n:%2d%n", &year, &month, &day, &end, &hour, &minute,
              &end, &second, &end);
  // Each %n that is reached overwrites end with the length read so far. "2026-12-24 18:30" gives
  // 16, its full size, while "2026-12-24 18" stops at 10 of 13 and is refused.
  if (static_cast<size_t>(end) != text.size() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

bool DateTime::IsLeapYear(int year) {
  return std::chrono::year(year).is_leap();
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(_milliseconds).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_milliseconds).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(_milliseconds).day()));
}
int DateTime::Hour() const {
  return static_cast<int>(_milliseconds % kDay / kHour);
}
int DateTime::Minute() const {
  // At 18:30:05 the remainder within the hour is 1,805,000, which holds 30 whole minutes.
  return static_cast<int>(_milliseconds % kHour / kMinute);
}
int DateTime::Second() const {
  return static_cast<int>(_milliseconds % kMinute / kSecond);
}

DateTime DateTime::Date() const {
  return FromMilliseconds(_milliseconds - _milliseconds % kDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Spans come from saved timers, which may hold anything.
  if (std::isnan(seconds)) return *this;
  constexpr auto kLongest = static_cast<double>(kLastMillisecond);
  // The clamp must come before llround, whose result is unspecified for a number that does not
  // fit. It also turns infinities into the longest span, and keeps the sum from overflowing before
  // FromMilliseconds limits it to the calendar.
  return FromMilliseconds(_milliseconds + std::llround(std::clamp(seconds * kSecond, -kLongest, kLongest)));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(_milliseconds - earlier._milliseconds) / kSecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace platform
