#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// A moment of the player's wall clock, without a time zone: a count of
// 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic Gregorian
// calendar, as a phone's local date-time is kept. Adding hours adds ticks,
// whatever the clock does meanwhile (a change to summer time included).
struct LocalDateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
  // The last tick of 9999-12-31: nothing later can be written as a date.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t Ticks = 0;

  // The wall clock now (the clock set for tests, else the system's local time).
  static LocalDateTime Now();
  // Replaces the clock Now() reads; an empty one gives back the system's.
  static void SetClock(std::function<LocalDateTime()> clock);

  // From a date and a time of day; none for one outside 0001 to 9999 or not
  // on the calendar.
  static std::optional<LocalDateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, std::int64_t subSecondTicks = 0);
  // Within 0001-01-01 and 9999-12-31.
  bool IsValid() const { return Ticks >= 0 && Ticks <= kMaxTicks; }

  LocalDateTime AddHours(double hours) const;
  LocalDateTime AddSeconds(double seconds) const;

  struct Civil {
    int Year, Month, Day, Hour, Minute, Second;
    std::int64_t SubSecondTicks;
  };
  Civil ToCivil() const;
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToText() const;
  // "yyMMddHHmmssffffff": two-digit year, then the time down to the microsecond.
  std::string ToCompactText() const;

  auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace engine
