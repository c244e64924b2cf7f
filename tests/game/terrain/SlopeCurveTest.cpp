/*
 * Checks the height, direction and base-height queries between two slope keypoints against values
 * worked out independently. The keypoints are built by hand, so no slope, scene or engine has to
 * run. The height and direction tables share the segment from (0, 0) to (10, 10) and take
 * riseHeight as their reference curve, and each case carries a name that is printed when it fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/terrain/SlopeCurve.h"
#include "support/CaseNames.h"

namespace {

using engine::Vector2;
using game::SlopeKeypoint;

constexpr float kPi = 3.1415927f;

// The slope parameters stay null: these queries are checked on position and ground height alone.
SlopeKeypoint at(float x, float y, float groundHeight = 0) { return SlopeKeypoint({x, y}, groundHeight, nullptr); }

// Height of the rise from (0, 0) to (10, 10) at a fraction t of its length.
float riseHeight(float t) { return 5 - 5 * std::cos(kPi * t); }

struct HeightCase {
  const char* name;
  float x;
  float expected;
};

class SlopeHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(SlopeHeight, follows_half_a_cosine_wave_between_two_keypoints) {
  const HeightCase& c = GetParam();
  EXPECT_NEAR(game::GetSlopeHeight(at(0, 0), at(10, 10), c.x), c.expected, 1e-5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Curve, SlopeHeight,
    ::testing::Values(HeightCase{"the_first_keypoint_is_a_trough", 0, 0},
                      HeightCase{"halfway_is_halfway_up", 5, 5},
                      HeightCase{"the_second_keypoint_is_a_crest", 10, 10},
                      HeightCase{"a_quarter_along_is_below_the_straight_line", 2.5f, riseHeight(0.25f)},
                      HeightCase{"past_the_second_keypoint_reads_its_height", 12, 10},
                      HeightCase{"before_the_first_keypoint_reads_its_height", -3, 0}),
    test_support::ByCaseName{});

TEST(SlopeHeight, a_descent_mirrors_a_rise) {
  // A quarter along, the rise has reached 5 - 5 * cos(45 degrees) = 1.46, so the descent must
  // stand at 10 - 1.46 = 8.54.
  EXPECT_NEAR(game::GetSlopeHeight(at(0, 10), at(10, 0), 2.5f), 10 - riseHeight(0.25f), 1e-5);
}

struct DirectionCase {
  const char* name;
  float x;
  // From x = 5 the chord runs from 0.5 to 0.6. From 9.5 a tenth ahead would pass the end, so the
  // chord stays on 0.9 to 1, which also keeps it from shrinking to nothing at x = 10.
  float chordFrom, chordTo;  // fractions of the segment the chord spans
};

class SlopeDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(SlopeDirection, is_the_chord_over_the_tenth_ahead) {
  const DirectionCase& c = GetParam();
  const Vector2 chord =
      Vector2{10 * (c.chordTo - c.chordFrom), riseHeight(c.chordTo) - riseHeight(c.chordFrom)}.normalized();
  const Vector2 direction = game::GetSlopeDirection(at(0, 0), at(10, 10), c.x);
  EXPECT_NEAR(direction.x, chord.x, 1e-5) << c.name;
  EXPECT_NEAR(direction.y, chord.y, 1e-5) << c.name;
  EXPECT_NEAR(direction.length(), 1, 1e-5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Curve, SlopeDirection,
                         ::testing::Values(DirectionCase{"at_the_trough_up_and_right", 0, 0, 0.1f},
                                           DirectionCase{"in_the_middle_the_steepest", 5, 0.5f, 0.6f},
                                           DirectionCase{"near_the_crest_the_segments_last_tenth", 9.5f, 0.9f, 1},
                                           DirectionCase{"at_the_crest_the_segments_last_tenth", 10, 0.9f, 1}),
                         test_support::ByCaseName{});

TEST(SlopeHeightDirection, gives_the_height_and_the_direction_of_the_separate_queries) {
  float height = 0;
  Vector2 direction;
  game::GetSlopeHeightDirection(at(0, 0), at(10, 10), 3, height, direction);
  EXPECT_FLOAT_EQ(height, game::GetSlopeHeight(at(0, 0), at(10, 10), 3));
  EXPECT_EQ(direction, game::GetSlopeDirection(at(0, 0), at(10, 10), 3));
}

TEST(SlopeBaseHeight, is_linear_between_the_ground_heights_and_clamped_outside) {
  const SlopeKeypoint from = at(0, 0, 2);
  const SlopeKeypoint to = at(10, 10, 6);
  // Starts outside the clamped range of 0 to 1, so a query that left it unwritten would show. At x
  // = 2.5 the fraction is 0.25 and the height 2 + 0.25 * (6 - 2) = 3.
  float percent = -1;
  EXPECT_FLOAT_EQ(game::GetSlopeBaseHeight(from, to, 2.5f, percent), 3);
  EXPECT_FLOAT_EQ(percent, 0.25f);
  EXPECT_FLOAT_EQ(game::GetSlopeBaseHeight(from, to, 14, percent), 6);
  EXPECT_FLOAT_EQ(percent, 1);
  EXPECT_FLOAT_EQ(game::GetSlopeBaseHeight(from, to, -1), 2);
}

}  // namespace
