/*
 * Turns calendar dates into a single tick count and back, and reads the current moment from the
 * system or from a replacement clock. Both conversions count days in years that begin on 1 March,
 * which puts the leap day last, and shift by 306 days to reach 0001-01-01. FromCivil checks its
 * input, while ToCivil and the two text forms built on it check nothing and expect a tick count
 * that is not negative.
 */
#include "engine/core/LocalDateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Empty means the system's clock. As a static inside a function it is built on first use, so code
// running during static initialisation can already call it.
std::function<LocalDateTime()>& Clock() {
  static std::function<LocalDateTime()> clock;
  return clock;
}

constexpr std::int64_t kTicksPerDay = 24 * LocalDateTime::kTicksPerHour;

// Days from 0001-01-01 to the date (Howard Hinnant's days-from-civil, shifted
// from 1970 to year 1).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // January and February count as months 10 and 11 of the year before.
  year -= month <= 2 ? 1 : 0;
  // Integer division truncates towards zero, so a negative year is moved down first to land in the
  // right era.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // Five months from March make 153 days, whose rounding yields the 31 and 30 day pattern: 1 April
  // gives (153 + 2) / 5 = 31, 1 January gives 306.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  constexpr std::int64_t kDaysFrom0000To0001 = 306;  // 0000-03-01 to 0001-01-01
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - kDaysFrom0000To0001;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The index needs a month from 1 to 12, so FromCivil tests the month before it calls this.
  return month == 2 && bLeap ? 29 : kDays[month - 1];
}

LocalDateTime SystemNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // A time_t holds whole seconds here, so the fraction is what remains after subtracting it.
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const std::int64_t subTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
  // A tm counts years from 1900 and months from 0. A leap second reads as 60, which FromCivil
  // refuses, so it is held at 59.
  const auto moment = LocalDateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min, std::min(local.tm_sec, 59), subTicks < 0 ? 0 : subTicks);
  return moment.value_or(LocalDateTime{});
}

}  // namespace

LocalDateTime LocalDateTime::Now() { return Clock() ? Clock()() : SystemNow(); }

void LocalDateTime::SetClock(std::function<LocalDateTime()> clock) { Clock() = std::move(clock); }

std::optional<LocalDateTime> LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                                      std::int64_t subSecondTicks) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  if (subSecondTicks < 0 || subSecondTicks >= kTicksPerSecond) return {};
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
  // The largest accepted input, the last tick of 9999-12-31, comes to exactly kMaxTicks.
  return LocalDateTime{days * kTicksPerDay + seconds * kTicksPerSecond + subSecondTicks};
}

LocalDateTime LocalDateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest tick. The sum is not held to the calendar's range; IsValid tells whether
  // it still fits.
  return LocalDateTime{Ticks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond))};
}

LocalDateTime::Civil LocalDateTime::ToCivil() const {
  // Civil-from-days, from Howard Hinnant's algorithm, counted from 0000-03-01.
  const std::int64_t days = Ticks / kTicksPerDay + 306;
  const std::int64_t ticksOfDay = Ticks % kTicksPerDay;
  const std::int64_t era = days / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives the year. Day 1460
  // becomes 1459 and stays in year 3, as its 29 February; day 1461 starts year 4.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned monthShifted = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * monthShifted + 2) / 5 + 1;
  // Shifted months 0 to 9 are March to December, 10 and 11 are January and February of the next
  // civil year.
  const unsigned month = monthShifted < 10 ? monthShifted + 3 : monthShifted - 9;
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
  const std::int64_t seconds = ticksOfDay / kTicksPerSecond;
  return {static_cast<int>(year),        static_cast<int>(month),           static_cast<int>(day),
          static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
          ticksOfDay % kTicksPerSecond};
}

std::string LocalDateTime::ToText() const {
  const Civil c = ToCivil();
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                c.Second);
  return text;
}

std::string LocalDateTime::ToCompactText() const {
  const Civil c = ToCivil();
  char text[80];
  // Ten ticks make a microsecond, so the last field never exceeds six digits: 1234567 ticks print
  // as 123456. Without the century, texts sort by time only within one century.
  std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", c.Year % 100, c.Month, c.Day, c.Hour, c.Minute,
                c.Second, static_cast<long long>(c.SubSecondTicks / 10));
  return text;
}

}  // namespace engine
