/*
 * Checks the hill families that KeypointGenerator appends to a keypoint list, and the tables of
 * random height variations that some of them draw from. The hill tests build on what the table
 * tests show: reading a table uses up no draw, and the first draw of a fresh generator gives entry
 * 0. Each hill runs on a new generator with a list of one keypoint, and the keypoints it appends
 * are compared with the start plus shares of a hill unit.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/SlopeTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::Vector2;
using game::KeypointGenerator;
using game::SlopeKeypoint;

// The hill unit is written out here instead of being read from the generator, so a change of the
// unit there makes these tests fail.
constexpr float kUx = 12.5f;
constexpr float kUy = 7;

// The engine must stay declared above the generator, whose initializer already uses the engine's
// world. The fixed seed gives every test the same tables on every run.
struct GeneratorOnSlope {
  engine::Engine engine{42};
  KeypointGenerator& generator = engine.world().createObject("slope").addComponent<KeypointGenerator>();
  game::KeypointList keypoints{SlopeKeypoint({0, 0}, 0, nullptr)};
};

TEST(VariationTable, gives_its_entries_then_their_opposites_and_is_refilled_after_twenty_draws) {
  GeneratorOnSlope slope;
  // Held by value, so that the old entries can still be compared after the refill.
  const auto entries = slope.generator.RandomVariationsUp();
  for (float entry : entries) {
    EXPECT_GE(entry, -1);
    EXPECT_LE(entry, 1);
  }
  // One pass gives the entries and then their opposites. Two passes make the twenty draws, so a
  // table of five entries is used four times over.
  for (int pass = 0; pass < 2; ++pass) {
    for (float entry : entries) EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationUp(), entry);
    for (float entry : entries) EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationUp(), -entry);
  }
  // No draw comes between the loop and this read, so the twentieth draw itself has to refill the
  // table, not the twenty-first.
  const auto refilled = slope.generator.RandomVariationsUp();
  EXPECT_NE(refilled, entries);
  EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationUp(), refilled[0]);
}

TEST(VariationTable, every_ten_draws_since_a_refill_cancel_out) {
  GeneratorOnSlope slope;
  float sum = 0;
  // Ten draws are five entries and their five opposites, so the sum is zero up to float rounding.
  for (int draw = 0; draw < 10; ++draw) sum += slope.generator.GetRandomVariationDown();
  EXPECT_NEAR(sum, 0, 1e-5);
}

TEST(VariationTable, rises_and_falls_draw_from_separate_tables) {
  GeneratorOnSlope slope;
  const auto down = slope.generator.RandomVariationsDown();
  // If both directions shared one position, these two draws would move the fall on to entry 2.
  slope.generator.GetRandomVariationUp();
  slope.generator.GetRandomVariationUp();
  EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationDown(), down[0]);
}

TEST(KeypointUnit, is_the_unit_times_its_multiplier) {
  GeneratorOnSlope slope;
  slope.generator.m_KeypointUnitDistMultiplier = {2, 0.5f};
  EXPECT_EQ(slope.generator.KeypointUnitDistMultiplied(), Vector2(25, 3.5f));
}

// A hill whose rise and fall each take one variation: its two keypoints, in
// multiples of the hill unit, before the variations are added.
struct VariedHillCase {
  const char* name;
  void (KeypointGenerator::*generate)(game::KeypointList&);
  // The fall is a positive drop, and downDx is measured from the crest, not from the start.
  float upDx, rise, downDx, fall;
};

class VariedHill : public ::testing::TestWithParam<VariedHillCase> {};

TEST_P(VariedHill, climbs_and_falls_by_its_unit_share_plus_one_variation_each) {
  const VariedHillCase& c = GetParam();
  GeneratorOnSlope slope;
  // Reading entry 0 only looks ahead; the hill makes the real draw when it is generated.
  const float variationUp = slope.generator.RandomVariationsUp()[0];
  const float variationDown = slope.generator.RandomVariationsDown()[0];

  (slope.generator.*c.generate)(slope.keypoints);

  ASSERT_EQ(slope.keypoints.size(), 3u) << c.name;
  // For "flat" the crest is 0.6 * 7 = 4.2 plus the variation, at x = 0.7 * 12.5 = 8.75.
  const float crest = c.rise * kUy + variationUp;
  EXPECT_NEAR(slope.keypoints[1].position.x, c.upDx * kUx, 1e-4) << c.name;
  EXPECT_NEAR(slope.keypoints[1].position.y, crest, 1e-4) << c.name;
  EXPECT_NEAR(slope.keypoints[2].position.x, (c.upDx + c.downDx) * kUx, 1e-4) << c.name;
  // A positive variation deepens the fall. With equal shares up and down, the hill ends at
  // variationUp - variationDown from its start, which can be below it.
  EXPECT_NEAR(slope.keypoints[2].position.y, crest - (c.fall * kUy + variationDown), 1e-4) << c.name;
  // The leftover height from the variations does not count as climbed ground.
  EXPECT_EQ(slope.keypoints[2].groundHeight, 0) << c.name;
  EXPECT_EQ(slope.keypoints[1].index, 1) << c.name;
  EXPECT_EQ(slope.keypoints[2].index, 2) << c.name;
}

// Only "long_before" and "long_after" have different widths up and down, so they are the cases
// that would catch the two being swapped.
INSTANTIATE_TEST_SUITE_P(
    HillFamilies, VariedHill,
    ::testing::Values(VariedHillCase{"simple", &KeypointGenerator::GenerateHill_Simple, 1, 1, 1, 1},
                      VariedHillCase{"flat", &KeypointGenerator::GenerateHill_Flat, 0.7f, 0.6f, 0.7f, 0.6f},
                      VariedHillCase{"medium", &KeypointGenerator::GenerateHill_Medium, 0.75f, 0.7f, 0.75f, 0.7f},
                      VariedHillCase{"long", &KeypointGenerator::GenerateHill_Long, 1.5f, 1.2f, 1.5f, 1.2f},
                      VariedHillCase{"long_before", &KeypointGenerator::GenerateHill_LongBefore, 1.5f, 1.2f, 1, 1.2f},
                      VariedHillCase{"long_after", &KeypointGenerator::GenerateHill_LongAfter, 0.75f, 0.65f, 2, 0.65f},
                      VariedHillCase{"tuto_in_game", &KeypointGenerator::GenerateHill_TutoInGame, 1.4f, 1.2f, 1.4f,
                                     1.2f}),
    test_support::ByCaseName{});

TEST(HillFamilies, a_simple_climb_raises_the_ground_by_half_a_unit_without_variations) {
  GeneratorOnSlope slope;
  const auto tableBefore = slope.generator.RandomVariationsUp();
  slope.generator.GenerateHill_SimpleUp(slope.keypoints);
  // The hill climbs 7 and falls 3.5, a net gain of 3.5. The ground takes half of that gain at the
  // crest, 1.75, and the rest at the end.
  terrain_test::ExpectKeypoints(slope.keypoints, {{0, 0, 0}, {12.5f, 7, 1.75f}, {25, 3.5f, 3.5f}});
  // Still entry 0, so the hill has made no draw.
  EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationUp(), tableBefore[0]);
}

TEST(HillFamilies, a_cliff_lands_at_height_zero_and_resets_the_ground_and_a_good_one_drops_three_times_as_long) {
  struct CliffCase {
    void (KeypointGenerator::*generate)(game::KeypointList&);
    float landingX;
  };
  // From the crest at 112.5 the plain cliff lands one unit on, at 125, and the good one three
  // units on, at 112.5 + 37.5 = 150.
  for (const CliffCase& cliff : {CliffCase{&KeypointGenerator::GenerateHill_Cliff, 125},
                                 CliffCase{&KeypointGenerator::GenerateHill_CliffGood, 150}}) {
    GeneratorOnSlope slope;
    slope.keypoints = {SlopeKeypoint({100, 20}, 30, nullptr)};
    (slope.generator.*cliff.generate)(slope.keypoints);
    // The landing height is an absolute 0, whatever the crest's 27. The starting keypoint changes
    // too: its ground height goes from 30 to 0.
    terrain_test::ExpectKeypoints(slope.keypoints, {{100, 20, 0}, {112.5f, 27, 0}, {cliff.landingX, 0, 0}});
  }
}

TEST(HillFamilies, a_cliff_refills_both_variation_tables) {
  GeneratorOnSlope slope;
  // These draws move both tables off entry 0, so the last two checks can tell that the cliff
  // starts them again from the beginning.
  slope.generator.GetRandomVariationUp();
  slope.generator.GetRandomVariationDown();
  const auto upBefore = slope.generator.RandomVariationsUp();
  slope.generator.GenerateHill_Cliff(slope.keypoints);
  const auto up = slope.generator.RandomVariationsUp();
  const auto down = slope.generator.RandomVariationsDown();
  EXPECT_NE(up, upBefore);
  EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationUp(), up[0]);
  EXPECT_FLOAT_EQ(slope.generator.GetRandomVariationDown(), down[0]);
}

TEST(HillFamilies, the_first_alternative_is_two_double_humps_back_to_the_start_height) {
  GeneratorOnSlope slope;
  slope.generator.GenerateMainSlopeKeypointsAlternative1(slope.keypoints);
  // In hill units one double hump goes up 0.5, down 0.25, up 0.75 and down 1, which adds up to 0.
  // It is 34.375 wide, so the second hump repeats the first with x shifted by that much.
  terrain_test::ExpectKeypoints(slope.keypoints, {{0, 0, 0},
                                    {6.25f, 3.5f, 0},
                                    {12.5f, 1.75f, 0},
                                    {21.875f, 7, 0},
                                    {34.375f, 0, 0},
                                    {40.625f, 3.5f, 0},
                                    {46.875f, 1.75f, 0},
                                    {56.25f, 7, 0},
                                    {68.75f, 0, 0}});
}

TEST(HillFamilies, the_second_alternative_climbs_in_two_steps_and_drops_back) {
  GeneratorOnSlope slope;
  slope.generator.GenerateMainSlopeKeypoints2Alternative1(slope.keypoints);
  // Each step rises more than it dips: 3.5 - 1.75, then 5.25 - 1.75, then 5.25 reach 10.5, and a
  // single drop returns to 0.
  terrain_test::ExpectKeypoints(slope.keypoints, {{0, 0, 0},
                                    {6.25f, 3.5f, 0},
                                    {12.5f, 1.75f, 0},
                                    {18.75f, 7, 0},
                                    {25, 5.25f, 0},
                                    {37.5f, 10.5f, 0},
                                    {50, 0, 0}});
}

TEST(HillFamilies, each_new_keypoint_takes_the_next_running_number) {
  GeneratorOnSlope slope;
  // A start at 7 shows that numbering follows the last keypoint's index, not the size of the list,
  // which would give 1 and 2.
  slope.keypoints.front().index = 7;
  slope.generator.GenerateHill_SimpleUp(slope.keypoints);
  EXPECT_EQ(slope.keypoints[1].index, 8);
  EXPECT_EQ(slope.keypoints[2].index, 9);
}

}  // namespace
