/*
 * Runs the generators of the timed run, the infinite run, the menu, the background and the
 * tutorial from fixed seeds, and compares the keypoints they append. For the two runs, SetLevel
 * comes first and fills the list of hill families, and the steps then draw hills from that list.
 * The menu, background and tutorial generators are stepped without a level. Expected values depend
 * on the order in which random numbers are drawn, so an added or moved draw in a generator can
 * change them even when the shapes stay right.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "game/app/App.h"
#include "game/terrain/KG_Background.h"
#include "game/terrain/KG_InfiniteRun.h"
#include "game/terrain/KG_Menu.h"
#include "game/terrain/KG_Run.h"
#include "game/terrain/KG_Tuto.h"
#include "game/terrain/SlopeTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::KeypointGenerator;
using game::KG_Run;
using game::SlopeKeypoint;

// A generator of kind G on a slope that starts with one keypoint, seeded.
template <class G>
struct Generating {
  // The first keypoint is a parameter because the generators build on its height and ground
  // height.
  explicit Generating(std::uint64_t seed, SlopeKeypoint first = SlopeKeypoint({0, 0}, 0, nullptr))
      : engine(seed), keypoints{first} {}
  // Members are initialized in this order, and the generator's initializer needs the engine's
  // world, so the engine has to come first.
  engine::Engine engine;
  G& generator = engine.world().createObject("slope").addComponent<G>();
  game::KeypointList keypoints;

  // A step is one call, not one keypoint: a simple hill appends two keypoints, the menu six, and
  // the tutorial's first step fourteen.
  void steps(int count) {
    for (int i = 0; i < count; ++i) generator.GenerateKeypoint(keypoints);
  }
};

// The expected keypoints below were derived for their seed by a separate
// replica of the engine's random numbers and of the hill families.

// --- The timed run ---

TEST(KG_Run, a_new_territory_opens_with_a_good_cliff_then_draws_its_levels_families) {
  // Three steps give eight new keypoints: two for the opening cliff and two for each of the three
  // hills.
  Generating<KG_Run> run(1);
  run.generator.SetLevel(3);
  run.steps(3);
  // The good cliff ends at x = 12.5 + 37.5 = 50. The first hill then rises by 7 plus a variation
  // of 0.8651, and the next, a flat one, is 8.75 wide on each side.
  terrain_test::ExpectKeypoints(run.keypoints, {{0, 0, 0},
                               {12.5f, 7, 0},
                               {50, 0, 0},
                               {62.5f, 7.8651f, 0},  // Simple
                               {75, 0.0841f, 0},
                               {83.75f, 5.1985f, 0},  // Flat
                               {92.5f, 1.8376f, 0},
                               {101.25f, 6.9031f, 0},  // Flat
                               {110, 2.7204f, 0}});
}

TEST(KG_Run, a_level_past_10_is_a_random_level_from_0_to_9) {
  Generating<KG_Run> run(2);
  // Level 10 still has a mix of its own, so 11 is the first level that is replaced by a random
  // one.
  run.generator.SetLevel(11);  // draws level 7: Long, LongAfter, Medium
  run.steps(2);
  // A LongAfter hill is 0.75 * 12.5 = 9.375 wide going up and 2 * 12.5 = 25 going down, hence
  // 59.375 and 84.375. Its end at -0.6263 shows that variations can take the slope below height 0.
  terrain_test::ExpectKeypoints(run.keypoints, {{0, 0, 0},
                               {12.5f, 7, 0},
                               {50, 0, 0},
                               {59.375f, 4.2609f, 0},  // LongAfter
                               {84.375f, -0.6263f, 0},
                               {93.75f, 4.2847f, 0},  // LongAfter
                               {118.75f, -0.7151f, 0}});
}

// The families are compared as a vector, so their order and the number of times each is listed
// count as well as which ones appear.
struct LevelCase {
  int level;
  std::vector<KG_Run::GenerateSlopeKeypointsDelegate> families;
};

class KG_RunLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(KG_RunLevels, each_level_draws_from_its_own_mix) {
  Generating<KG_Run> run(1);
  // SetLevel alone fills the list; no step is needed. The seed plays no part here, since the
  // levels tested up to 10 have fixed mixes.
  run.generator.SetLevel(GetParam().level);
  EXPECT_EQ(run.generator.GenerateSlopeKeypointsDelegateList(), GetParam().families);
}

using KG = KeypointGenerator;
// Level -3 checks the lower end: a negative level takes the mix of level 0.
INSTANTIATE_TEST_SUITE_P(
    FamilyTables, KG_RunLevels,
    ::testing::Values(
        LevelCase{0, {&KG::GenerateHill_Simple}},
        LevelCase{-3, {&KG::GenerateHill_Simple}},
        LevelCase{1, {&KG::GenerateHill_Long, &KG::GenerateHill_Medium}},
        LevelCase{2, {&KG::GenerateHill_Simple, &KG::GenerateHill_Simple, &KG::GenerateHill_LongAfter,
                      &KG::GenerateHill_Medium}},
        LevelCase{3, {&KG::GenerateHill_Simple, &KG::GenerateHill_Simple, &KG::GenerateHill_Flat,
                      &KG::GenerateHill_LongBefore, &KG::GenerateHill_Medium}},
        LevelCase{4, {&KG::GenerateHill_Simple, &KG::GenerateHill_Simple, &KG::GenerateHill_SimpleUp,
                      &KG::GenerateHill_SimpleUp, &KG::GenerateHill_SimpleUp, &KG::GenerateHill_SimpleUp,
                      &KG::GenerateHill_Cliff}},
        LevelCase{5, {&KG::GenerateHill_LongBefore, &KG::GenerateHill_Long, &KG::GenerateHill_LongAfter}},
        LevelCase{6, {&KG::GenerateHill_LongBefore, &KG::GenerateHill_Medium, &KG::GenerateHill_Medium,
                      &KG::GenerateMainSlopeKeypointsAlternative1, &KG::GenerateMainSlopeKeypoints2Alternative1}},
        LevelCase{7, {&KG::GenerateHill_Long, &KG::GenerateHill_LongAfter, &KG::GenerateHill_Medium}},
        LevelCase{8, {&KG::GenerateHill_Simple, &KG::GenerateMainSlopeKeypointsAlternative1,
                      &KG::GenerateMainSlopeKeypoints2Alternative1, &KG::GenerateHill_SimpleUp,
                      &KG::GenerateHill_SimpleUp, &KG::GenerateHill_Cliff}},
        LevelCase{9, {&KG::GenerateHill_Simple, &KG::GenerateHill_Medium, &KG::GenerateHill_LongAfter,
                      &KG::GenerateHill_LongBefore, &KG::GenerateHill_SimpleUp, &KG::GenerateHill_SimpleUp,
                      &KG::GenerateHill_Cliff}},
        LevelCase{10, {&KG::GenerateHill_Simple, &KG::GenerateHill_Flat, &KG::GenerateHill_Medium,
                       &KG::GenerateHill_LongAfter, &KG::GenerateHill_LongBefore, &KG::GenerateHill_SimpleUp,
                       &KG::GenerateHill_SimpleUp, &KG::GenerateHill_CliffGood,
                       &KG::GenerateMainSlopeKeypointsAlternative1, &KG::GenerateMainSlopeKeypoints2Alternative1}}),
    [](const ::testing::TestParamInfo<LevelCase>& testCase) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the minus sign
      // of level -3 cannot be used as it is.
      return "level_" + test_support::numberInName(testCase.param.level);
    });

TEST(KG_Run, the_first_territory_of_the_coached_run_is_made_of_tutorial_hills) {
  // Declared before the run so that it is destroyed after it: the engine keeps a pointer to this
  // store.
  engine::PreferenceStore store{std::filesystem::temp_directory_path() / "tundrel-terrain-tests-never-written.json"};
  Generating<KG_Run> run(8);
  run.engine.setPreferences(&store);
  run.engine.world().createObject("App").addComponent<game::App>();
  // The hills below depend on this flag, so the test stops here if it is off.
  ASSERT_TRUE(game::App::Singleton(run.engine.world())->Data().Tuto.bShowInGameTuto);
  run.generator.SetLevel(1);
  run.steps(3);
  // After the opening cliff each side is 1.4 * 12.5 = 17.5 wide, the tutorial hill's width. Level
  // 1's own mix, Long and Medium, would give 18.75 or 9.375.
  terrain_test::ExpectKeypoints(run.keypoints, {{0, 0, 0},
                               {12.5f, 7, 0},
                               {50, 0, 0},
                               {67.5f, 9.1716f, 0},
                               {85, -0.1409f, 0},
                               {102.5f, 8.2811f, 0},
                               {120, 0.1527f, 0},
                               {137.5f, 7.9295f, 0},
                               {155, -0.6578f, 0}});
}

TEST(KG_Run, past_a_ground_height_of_55_the_run_falls_back_to_0_with_a_cliff) {
  Generating<KG_Run> run(3);
  run.generator.SetLevel(4);  // mostly climbing hills
  // The first step uses up the opening cliff. If the ground height were set before it, that cliff
  // would put it back to 0 at once.
  run.steps(1);
  // One more climbing hill adds 3.5 and would reach 57.5, past the limit.
  run.keypoints.back().groundHeight = 54;
  bool fellBack = false;
  // The bound of 40 steps turns a run that never falls back into a failed test instead of an
  // endless loop.
  for (int step = 0; step < 40 && !fellBack; ++step) {
    run.steps(1);
    // Checked after every step, so the ground may not go past 55 even for one hill before the
    // cliff.
    EXPECT_LE(run.keypoints.back().groundHeight, 55);
    fellBack = run.keypoints.back().groundHeight == 0;
  }
  EXPECT_TRUE(fellBack);
}

// --- The infinite run ---

TEST(KG_InfiniteRun, every_territory_takes_the_mix_of_a_random_level) {
  Generating<game::KG_InfiniteRun> run(4);
  // The argument does not choose the mix: level 5 would list LongBefore, Long and LongAfter.
  run.generator.SetLevel(5);  // draws level 1: Long, Medium
  EXPECT_EQ(run.generator.GenerateSlopeKeypointsDelegateList(),
            (std::vector<KG_Run::GenerateSlopeKeypointsDelegate>{&KG::GenerateHill_Long, &KG::GenerateHill_Medium}));
  run.steps(2);
  // The opening cliff is the same as in the timed run. Medium is drawn before Long although the
  // list names Long first, so the list's order is not the order of the hills.
  terrain_test::ExpectKeypoints(run.keypoints, {{0, 0, 0},
                               {12.5f, 7, 0},
                               {50, 0, 0},
                               {59.375f, 5.7927f, 0},  // Medium
                               {68.75f, 1.0289f, 0},
                               {87.5f, 9.4121f, 0},  // Long
                               {106.25f, 1.6938f, 0}});
}

TEST(KG_InfiniteRun, its_levels_range_over_0_to_9) {
  // A single generator is used for all the changes, so each SetLevel continues the same random
  // sequence. The fixed seed makes the 200 levels the same on every run.
  Generating<game::KG_InfiniteRun> run(4);
  std::set<std::size_t> mixes;
  for (int change = 0; change < 200; ++change) {
    run.generator.SetLevel(1);
    mixes.insert(run.generator.GenerateSlopeKeypointsDelegateList().size());
  }
  // Level 0 has one family, levels 1 to 9 have 2 to 7: every size shows up.
  EXPECT_EQ(mixes, (std::set<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
}

// --- The menu and the background ---

TEST(KG_Menu, six_random_zigzags_between_0_and_10_keep_the_ground_height) {
  // The start has a height of 3 and a ground height of 2, so the test can tell the two apart: the
  // heights swing while the ground stays at 2.
  Generating<game::KG_Menu> menu(6, SlopeKeypoint({0, 3}, 2, nullptr));
  menu.steps(1);
  terrain_test::ExpectKeypoints(menu.keypoints, {{0, 3, 2},
                                {18.5136f, 8.0838f, 2},
                                {57.5926f, 0.4643f, 2},
                                {71.3669f, 5.3138f, 2},
                                {82.9159f, 0.8281f, 2},
                                {99.4106f, 4.9320f, 2},
                                {137.7706f, 0.3550f, 2}});
}

TEST(KG_Menu, from_the_highest_point_a_rise_has_no_room_and_takes_the_fallback_height) {
  Generating<game::KG_Menu> menu(6, SlopeKeypoint({0, 10}, 0, nullptr));
  menu.steps(1);
  // The seed is that of the test above and so is this x, so the distance drawn does not depend on
  // the starting height.
  EXPECT_NEAR(menu.keypoints[1].position.x, 18.5136f, 1e-3);
  // A rise of at least 4 from height 10 would pass the upper limit, so the first keypoint goes
  // down where it would normally go up.
  EXPECT_NEAR(menu.keypoints[1].position.y, 2.7373f, 1e-3);
}

// Heights within 0 and 10, 10 to 40 m apart, turning at every keypoint where
// there is room: each step rises then falls by 4 to 10, counted from the
// start of its six.
void ExpectZigzags(const game::KeypointList& keypoints) {
  for (std::size_t i = 1; i < keypoints.size(); ++i) {
    const SlopeKeypoint& previous = keypoints[i - 1];
    const SlopeKeypoint& keypoint = keypoints[i];
    EXPECT_GE(keypoint.position.y, 0);
    EXPECT_LE(keypoint.position.y, 10);
    const float dx = keypoint.position.x - previous.position.x;
    EXPECT_GE(dx, 10);
    EXPECT_LE(dx, 40);
    // The first keypoint after the start rises and the next one falls. Six per step is an even
    // number, so this parity holds across steps without finding where each begins.
    const bool rising = (i - 1) % 2 == 0;
    const float change = keypoint.position.y - previous.position.y;
    // A rise of at least 4 fits below 10 only from 6 or lower, and a fall of at least 4 stays
    // above 0 only from 4 or higher. From 7, for example, just 3 are left, so only the range
    // checks above apply.
    if (rising && previous.position.y <= 6) {
      EXPECT_GE(change, 4);
    } else if (!rising && previous.position.y >= 4) {
      EXPECT_LE(change, -4);
    }
  }
}

TEST(KG_Menu, heights_stay_within_0_and_10_and_turn_at_every_keypoint_where_there_is_room) {
  Generating<game::KG_Menu> menu(12);
  // Fifty steps append 300 keypoints, which gives the heights many chances to come near both
  // limits.
  menu.steps(50);
  ExpectZigzags(menu.keypoints);
}

TEST(KG_Background, draws_the_menus_zigzags_from_the_cosmetic_random_numbers_alone) {
  Generating<game::KG_Background> background(12);
  // This has to be a copy. A reference would move along with the engine's generator, and the
  // comparison below would hold whatever was drawn.
  const engine::Random before = background.engine.random();
  background.steps(50);
  ExpectZigzags(background.keypoints);
  engine::Random after = background.engine.random();
  engine::Random untouched = before;
  // Equal next values mean that the fifty steps took nothing from the engine's main random
  // numbers. Both sides are copies, so this check does not advance them either.
  EXPECT_EQ(after.nextBits(), untouched.nextBits()) << "the game's own numbers are left for the game";
}

// --- The tutorial ---

TEST(KG_Tuto, the_first_step_lays_the_fixed_course_then_each_step_100_m_of_flat) {
  Generating<game::KG_Tuto> tuto(1);
  tuto.steps(1);
  // The course is five hills, with crests of 25, 15, 15, 5 and 5, and level stretches from 276 to
  // 346 and from 415 to 475.
  terrain_test::ExpectKeypoints(tuto.keypoints, {{0, 0, 0},   {151, 25, 0}, {226, 0, 0}, {266, 15, 0}, {276, 0, 0},
                                {316, 0, 0}, {346, 0, 0},  {356, 15, 0}, {391, 0, 0}, {403, 5, 0},
                                {415, 0, 0}, {445, 0, 0},  {475, 0, 0}, {487, 5, 0}, {499, 0, 0}});
  tuto.steps(2);
  // The start, the fourteen keypoints of the course and one for each of the two later steps make
  // 17.
  ASSERT_EQ(tuto.keypoints.size(), 17u);
  EXPECT_EQ(tuto.keypoints[15].position, engine::Vector2(599, 0));
  EXPECT_EQ(tuto.keypoints[16].position, engine::Vector2(699, 0));
}

TEST(KG_Tuto, the_course_stands_on_the_first_keypoint_and_keeps_its_ground_and_look) {
  Generating<game::KG_Tuto> tuto(1, SlopeKeypoint({-1, 4}, 3, nullptr));
  tuto.steps(1);
  // Only the heights move with the start: 25 + 4 = 29. The x stays at 151 although the start is at
  // -1, so the course's x positions are not offsets from the first keypoint.
  EXPECT_EQ(tuto.keypoints[1].position, engine::Vector2(151, 29));
  EXPECT_EQ(tuto.keypoints[14].position, engine::Vector2(499, 4));
  // The ground height comes from the start's 3, not from the height of 4 at which the course ends.
  EXPECT_EQ(tuto.keypoints[14].groundHeight, 3);
}

}  // namespace
