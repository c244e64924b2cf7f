/*
 * Checks the tally of a run by telling it what happens and comparing all its counts at once with
 * the expected ones. Each case carries a function that plays its moments on a fresh tally, and the
 * single test body runs it and compares. Because the whole set is compared, a count that moves
 * when it should not fails the case just like one that stays behind.
 */
#include "game/runner/RunTally.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/CaseNames.h"

namespace {

using game::RunCounts;
using game::RunTally;

struct MomentsCase {
  const char* name;
  // Receives the new tally and calls it in the order of the story; nothing is carried over from
  // one case to the next.
  std::function<void(RunTally&)> moments;
  // Counts that are not named keep their default, so a case lists only what it expects to change.
  // The names have to follow the order in which RunCounts declares them.
  RunCounts expected;
};

class RunTallyMoments : public ::testing::TestWithParam<MomentsCase> {};

TEST_P(RunTallyMoments, move_together_every_count_they_concern_and_nothing_else) {
  const MomentsCase& c = GetParam();
  RunTally run;
  c.moments(run);
  const RunCounts& counts = run.Counts();
  // Times and distances are compared exactly as well, so the cases use values such as 0.5 and 1.5
  // that floats hold without rounding.
  EXPECT_EQ(counts, c.expected) << "territories " << counts.NbLevels << ", jumps " << counts.NbJumps << "/"
                                << counts.NbJumpOnCurrentLevel << ", great jumps " << counts.NbGreatJump << "/"
                                << counts.NbUpOnCurrentLevel << ", crashes " << counts.NbCrashes << "/"
                                << counts.NbCrashesOnCurrentLevel << ", fevers " << counts.NbTimesInFever
                                << ", fever time " << counts.TimeInFever << ", territory time " << counts.TimeInLevel
                                << ", stars " << counts.NbCoinPicked << ", boosts " << counts.NbBoostPicked
                                << ", clouds " << counts.NbTouchCloud << "/" << counts.NbTouchCloudInFever
                                << ", distance " << counts.DistanceMetres << ", altitude " << counts.MaxAltitude;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RunTallyMoments,
    ::testing::Values(
        MomentsCase{"nothing_yet", [](RunTally&) {}, {}},
        MomentsCase{"a_take_off_is_a_jump_of_the_run_and_of_the_territory", [](RunTally& tally) { tally.TookOff(); },
                    {.NbJumps = 1, .NbJumpOnCurrentLevel = 1}},
        MomentsCase{"a_great_jump_is_an_up_of_the_territory_too", [](RunTally& tally) { tally.GreatJump(); },
                    {.NbGreatJump = 1, .NbUpOnCurrentLevel = 1}},
        MomentsCase{"a_crash_counts_in_the_run_and_in_the_territory", [](RunTally& tally) { tally.Crashed(); },
                    {.NbCrashes = 1, .NbCrashesOnCurrentLevel = 1}},
        MomentsCase{"a_new_territory_starts_its_own_counts_again_and_keeps_the_runs",
                    [](RunTally& tally) {
                      // The first call makes the territory count 1, and the jump, great jump,
                      // crash and 2 seconds then fall in that territory. The second call makes it
                      // 2 and clears the territory's counts and time, while the run's totals stay
                      // at 1 each.
                      tally.TerritoryReached();
                      tally.TookOff();
                      tally.GreatJump();
                      tally.Crashed();
                      tally.Ran(2, false);
                      tally.TerritoryReached();
                    },
                    {.NbLevels = 2, .NbJumps = 1, .NbGreatJump = 1, .NbCrashes = 1}},
        MomentsCase{"running_out_of_a_fever_counts_the_territorys_time_only", [](RunTally& tally) { tally.Ran(2, false); },
                    {.TimeInLevel = 2}},
        MomentsCase{"running_in_a_fever_counts_its_time_as_well",
                    [](RunTally& tally) {
                      // The start counts the fever; the two stretches then add 1 + 0.5 = 1.5
                      // seconds to the fever and to the territory alike.
                      tally.FeverStarted();
                      tally.Ran(1, true);
                      tally.Ran(0.5f, true);
                    },
                    {.NbTimesInFever = 1, .TimeInFever = 1.5f, .TimeInLevel = 1.5f}},
        MomentsCase{"a_fever_that_stops_forgets_its_time_but_not_that_it_was",
                    [](RunTally& tally) {
                      tally.FeverStarted();
                      tally.Ran(1, true);
                      // Drops the fever's 1 second but leaves the count of fevers at 1. The
                      // territory's time runs on to 1 + 0.5 = 1.5.
                      tally.FeverStopped();
                      tally.Ran(0.5f, false);
                    },
                    {.NbTimesInFever = 1, .TimeInLevel = 1.5f}},
        MomentsCase{"moving_back_adds_no_distance_and_the_altitude_keeps_its_highest",
                    [](RunTally& tally) {
                      // The distance goes 3, 3, 3.5, as the step of -2 is left out rather than
                      // taken off, which would give 1.5. The altitude goes 10, 10, 12.
                      tally.Moved(3, 10);
                      tally.Moved(-2, 4);
                      tally.Moved(0.5f, 12);
                    },
                    {.DistanceMetres = 3.5f, .MaxAltitude = 12}},
        MomentsCase{"stars_boosts_and_clouds_in_a_fever_or_not",
                    [](RunTally& tally) {
                      tally.StarPicked();
                      tally.StarPicked();
                      tally.BoostTaken();
                      // A cloud outside a fever adds to the first count alone and the one inside
                      // adds to both, hence 2 and 1.
                      tally.CloudTouched(false);
                      tally.CloudTouched(true);
                    },
                    {.NbCoinPicked = 2, .NbBoostPicked = 1, .NbTouchCloud = 2, .NbTouchCloudInFever = 1}}),
    test_support::ByCaseName{});

}  // namespace
