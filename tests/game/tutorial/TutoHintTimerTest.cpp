/*
 * Plays scripted wishes and clock readings into TutoHintTimer and checks which hint it chooses.
 * The time is passed in as a number, so no engine or frame is needed. A choice depends on the
 * earlier ones, so the moments of a sequence run in order on a timer of their own. The second test
 * reads the start times on which those choices rest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/TutoHint.h"

namespace game {
namespace {

// What the coaching sees, frame after frame, and the hint it must show.
struct Moment {
  float realTime;
  TutoHintWish wish;
  ETutoHint shown;
};

constexpr TutoHintWish kNothing{};
constexpr TutoHintWish kPress{.bPressWanted = true};
constexpr TutoHintWish kHoldingOnRise{.bHoldingOnRise = true};
// The two other wishes are set as well, to show that hiding wins over both.
constexpr TutoHintWish kOver{.bShouldHideTuto = true, .bHoldingOnRise = true, .bPressWanted = true};

struct Sequence {
  const char* name;
  std::vector<Moment> moments;
};

TEST(TutoHintTimer, keeps_each_hint_up_for_its_minimum_time_and_lets_a_wanted_one_through_at_once) {
  // The times sit a little to either side of a limit, since float differences are not exact. A
  // press shown at 10.0 may go at 10.5; counted from the last wish at 10.4 it would still be up at
  // 10.55. The readings at 0.1 and 0.3 catch a start time of 0 being taken for a hint that
  // appeared at 0.
  const Sequence sequences[] = {
      {"a press hint lingers half a second after it is no longer wanted",
       {{10.0f, kPress, ETutoHint::Press},
        {10.2f, kNothing, ETutoHint::Press},
        {10.49f, kNothing, ETutoHint::Press},
        {10.51f, kNothing, ETutoHint::None}}},
      {"the half second counts from when the press hint appeared, not from when it was last wanted",
       {{10.0f, kPress, ETutoHint::Press},
        {10.4f, kPress, ETutoHint::Press},
        {10.55f, kNothing, ETutoHint::None}}},
      {"a release hint lingers a second and a half",
       {{20.0f, kHoldingOnRise, ETutoHint::Release},
        {20.1f, kNothing, ETutoHint::Release},
        {21.45f, kNothing, ETutoHint::Release},
        {21.55f, kNothing, ETutoHint::None}}},
      {"a wanted press replaces a lingering release at once",
       {{20.0f, kHoldingOnRise, ETutoHint::Release},
        {20.2f, kPress, ETutoHint::Press},
        {20.6f, kNothing, ETutoHint::Press},
        {20.75f, kNothing, ETutoHint::None}}},
      {"holding on a rise replaces a lingering press at once",
       {{30.0f, kPress, ETutoHint::Press}, {30.1f, kHoldingOnRise, ETutoHint::Release}}},
      {"a hint hidden and wanted again starts its minimum time afresh",
       {{40.0f, kPress, ETutoHint::Press},
        {41.0f, kNothing, ETutoHint::None},
        {41.1f, kPress, ETutoHint::Press},
        {41.5f, kNothing, ETutoHint::Press},
        {41.65f, kNothing, ETutoHint::None}}},
      {"nothing lingers when nothing was shown, even in the first half second of the game",
       {{0.1f, kNothing, ETutoHint::None}, {0.3f, kNothing, ETutoHint::None}}},
      {"the end of the coaching hides the hint whatever is wanted",
       {{50.0f, kPress, ETutoHint::Press}, {50.1f, kOver, ETutoHint::None}, {50.2f, kNothing, ETutoHint::None}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    TutoHintTimer timer;
    for (const Moment& moment : sequence.moments) {
      EXPECT_EQ(timer.Choose(moment.wish, moment.realTime), moment.shown) << "at " << moment.realTime << " s";
    }
  }
}

TEST(TutoHintTimer, remembers_when_the_hint_shown_appeared_and_forgets_the_other) {
  TutoHintTimer timer;
  timer.Choose(kPress, 5);
  // A repeated wish must leave the start at 5.
  timer.Choose(kPress, 5.3f);
  EXPECT_FLOAT_EQ(timer.TimeStartShowPress(), 5);
  EXPECT_FLOAT_EQ(timer.TimeStartShowRelease(), 0);
  timer.Choose(kHoldingOnRise, 6);
  EXPECT_FLOAT_EQ(timer.TimeStartShowPress(), 0);
  EXPECT_FLOAT_EQ(timer.TimeStartShowRelease(), 6);
  // Two seconds after 6 is past the release's 1.5 s, so its start goes back to 0.
  timer.Choose(kNothing, 8);
  EXPECT_FLOAT_EQ(timer.TimeStartShowRelease(), 0);
}

}  // namespace
}  // namespace game
