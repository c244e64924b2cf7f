/*
 * Checks the press on the wolf in two ways: whole steps through StepPress, from a table of cases,
 * and the force alone through PressForce. In each input the first flag says whether the run counts
 * and the second whether the press is held; both must be true for a force to come out.
 */
#include "game/runner/WolfPress.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace {

using game::PressInput;
using game::PressStep;

struct PressCase {
  const char* name;
  PressInput press;
  PressStep expected;
};

class PressSteps : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressSteps, press_the_wolf_down_only_while_held_in_a_run_that_counts) {
  const PressCase& c = GetParam();
  const PressStep step = game::StepPress(c.press);
  EXPECT_EQ(step.bPressed, c.expected.bPressed);
  EXPECT_FLOAT_EQ(step.Force.x, c.expected.Force.x);
  EXPECT_FLOAT_EQ(step.Force.y, c.expected.Force.y);
}

// The expected forces are press times step times 100: -50 * 0.02 is -1, which gives -100.
INSTANTIATE_TEST_SUITE_P(
    Press, PressSteps,
    ::testing::Values(
        PressCase{"held_in_a_run", {true, true, -50, 0.02f}, {true, {0, -100}}},
        PressCase{"held_with_a_shorter_step", {true, true, -50, 0.01f}, {true, {0, -50}}},
        PressCase{"held_with_a_stronger_press", {true, true, -80, 0.02f}, {true, {0, -160}}},
        PressCase{"not_held", {true, false, -50, 0.02f}, {false, {0, 0}}},
        PressCase{"held_before_the_run_counts", {false, true, -50, 0.02f}, {false, {0, 0}}},
        PressCase{"neither", {false, false, -50, 0.02f}, {false, {0, 0}}}),
    test_support::ByCaseName{});

TEST(PressForce, is_the_press_scaled_to_the_physics_step_and_points_where_the_press_does) {
  EXPECT_FLOAT_EQ(game::PressForce(-50, 0.02f).y, -50 * 0.02f * game::kForceScale);
  EXPECT_FLOAT_EQ(game::PressForce(-50, 0.02f).x, 0);
  // Written as a plain number, this pins the scale at 100, and a positive press gives a positive
  // force.
  EXPECT_FLOAT_EQ(game::PressForce(25, 0.04f).y, 100);
  EXPECT_FLOAT_EQ(game::PressForce(-50, 0).y, 0);
}

}  // namespace
