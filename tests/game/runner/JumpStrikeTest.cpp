/*
 * Checks how successive jumps build up a strike, when it turns into a fever and what breaking it
 * clears. Each case carries a new JumpStrike on a number of times, may break it, then asks once
 * what the jump does and compares the flags and the count.
 */
#include "game/runner/JumpStrike.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace {

using game::EStrikeJump;
using game::JumpStrike;

struct StrikeCase {
  const char* name;
  int nbJumpBeforeFever;
  int takeOffsOffRises;  // carried on one after another
  bool bBrokenAfter;
  EStrikeJump jump;  // what the last take-off does
  bool bGreatJump;
  bool bFeverActive;
};

class Strikes : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(Strikes, sweep_from_their_second_jump_and_start_a_fever_once_complete) {
  const StrikeCase& c = GetParam();
  JumpStrike strike(c.nbJumpBeforeFever);
  // The fever comes from carrying on alone. With a strike of 4, five calls before the single
  // Jump() give a Sweep with the fever active: the start belongs to the fourth and is not reported
  // late.
  for (int jump = 0; jump < c.takeOffsOffRises; ++jump) strike.CarryOn();
  if (c.bBrokenAfter) strike.Break();
  EXPECT_EQ(strike.Jump(), c.jump);
  EXPECT_EQ(strike.bGreatJump(), c.bGreatJump);
  EXPECT_EQ(strike.bFeverActive(), c.bFeverActive);
  // Carrying on past the strike's length keeps counting; only a break brings the count back to 0.
  EXPECT_EQ(strike.NbSuccessiveJump(), c.bBrokenAfter ? 0 : c.takeOffsOffRises);
}

INSTANTIATE_TEST_SUITE_P(
    JumpStrike, Strikes,
    ::testing::Values(StrikeCase{"no_jump_yet", 4, 0, false, EStrikeJump::None, false, false},
                      StrikeCase{"the_first_jump_counts_nothing_yet", 4, 1, false, EStrikeJump::None, false, false},
                      StrikeCase{"the_second_is_a_great_jump", 4, 2, false, EStrikeJump::Sweep, true, false},
                      StrikeCase{"the_third_as_well", 4, 3, false, EStrikeJump::Sweep, true, false},
                      StrikeCase{"the_fourth_completes_the_strike", 4, 4, false, EStrikeJump::FeverStart, true, true},
                      StrikeCase{"the_fever_goes_on_sweeping", 4, 5, false, EStrikeJump::Sweep, true, true},
                      StrikeCase{"a_shorter_strike", 2, 2, false, EStrikeJump::FeverStart, true, true},
                      StrikeCase{"broken_in_a_fever", 4, 6, true, EStrikeJump::None, false, false},
                      StrikeCase{"broken_before_it", 4, 3, true, EStrikeJump::None, false, false}),
    test_support::ByCaseName{});

}  // namespace
