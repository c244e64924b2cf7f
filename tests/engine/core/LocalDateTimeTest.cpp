/*
 * Checks a local date and time kept as one count of 100 ns ticks. Civil fields are turned into
 * ticks and back, dates off the calendar must give no value, and hour arithmetic, text output and
 * the replaceable clock are tried on fixed moments.
 */
#include "engine/core/LocalDateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::LocalDateTime;

TEST(LocalDateTimes, count_hundred_nanosecond_ticks_from_the_first_day_of_year_one) {
  struct Case {
    int year, month, day, hour, minute, second;
    std::int64_t subTicks;
    std::int64_t ticks;
  };
  // The second row is one whole day: 24 * 3600 s * 10,000,000 ticks = 864,000,000,000. The first
  // and last rows sit near the two ends of the range.
  const Case cases[] = {{1, 1, 1, 0, 0, 0, 0, 0},
                        {1, 1, 2, 0, 0, 0, 0, 864'000'000'000},
                        {2000, 2, 29, 0, 0, 0, 0, 630'873'792'000'000'000},
                        {2027, 1, 4, 12, 34, 56, 7'890'120, 639'346'628'967'890'120},
                        {9999, 12, 31, 23, 59, 59, 0, 3'155'378'975'990'000'000}};
  for (const Case& c : cases) {
    const auto moment = LocalDateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.subTicks);
    ASSERT_TRUE(moment) << c.year;
    EXPECT_EQ(moment->Ticks, c.ticks) << c.year;
    const LocalDateTime::Civil back = moment->ToCivil();
    EXPECT_EQ(back.Year, c.year);
    EXPECT_EQ(back.Month, c.month);
    EXPECT_EQ(back.Day, c.day);
    EXPECT_EQ(back.Hour, c.hour);
    EXPECT_EQ(back.Minute, c.minute);
    EXPECT_EQ(back.Second, c.second);
    EXPECT_EQ(back.SubSecondTicks, c.subTicks);
  }
}

TEST(LocalDateTimes, a_day_off_the_calendar_is_no_moment) {
  EXPECT_FALSE(LocalDateTime::FromCivil(2027, 2, 29));
  EXPECT_FALSE(LocalDateTime::FromCivil(1900, 2, 29)) << "not a leap year";
  EXPECT_FALSE(LocalDateTime::FromCivil(0, 12, 31));
  EXPECT_FALSE(LocalDateTime::FromCivil(10000, 1, 1));
  EXPECT_FALSE(LocalDateTime::FromCivil(2027, 13, 1));
  EXPECT_FALSE(LocalDateTime::FromCivil(2027, 1, 1, 24));
  EXPECT_FALSE((LocalDateTime{-1}.IsValid()));
  // kMaxTicks itself is the last valid count; one tick more, like one tick below zero, is refused.
  EXPECT_FALSE((LocalDateTime{LocalDateTime::kMaxTicks + 1}.IsValid()));
}

TEST(LocalDateTimes, hours_added_are_ticks_added_and_the_texts_read_as_the_clock) {
  const LocalDateTime moment = *LocalDateTime::FromCivil(2027, 12, 31, 22, 5, 9, 1'234'567);
  EXPECT_EQ(moment.AddHours(24).Ticks - moment.Ticks, 24 * LocalDateTime::kTicksPerHour);
  EXPECT_EQ(moment.AddHours(24).ToText(), "2028-01-01 22:05:09");
  // Two digits each for year through second, then six for the fraction: 1,234,567 ticks are
  // 0.1234567 s and give 123456, so the last digit is cut off, not rounded.
  EXPECT_EQ(moment.ToCompactText(), "271231220509123456");
}

TEST(LocalDateTimes, the_clock_can_be_set_and_given_back) {
  const LocalDateTime fixed = *LocalDateTime::FromCivil(2030, 6, 1, 8);
  LocalDateTime::SetClock([fixed] { return fixed; });
  EXPECT_EQ(LocalDateTime::Now(), fixed);
  // The clock is shared by the whole process, so an empty function must put the real one back
  // before other tests read the time.
  LocalDateTime::SetClock({});
  EXPECT_GT(LocalDateTime::Now().ToCivil().Year, 2020);
}

}  // namespace
