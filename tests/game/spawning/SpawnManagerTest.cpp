/*
 * Drives a SpawnManager along a generated slope and checks which points it offers to its
 * factories, when, and how far ahead of the screen. WalkWorld's build runs a callback that hangs
 * factories on the manager, and the manager has already walked its first stretch when build
 * returns. After that a test moves the screen's right edge and runs frames. ScriptedFactory keeps
 * lists of the points offered and taken, which grow over the whole walk, so a test interested in
 * one stretch clears them first. The slope is usually grown before the edge moves, because the
 * walk cannot pass the last generated keypoint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/spawning/SpawnManager.h"
#include "game/spawning/SpawningTestSupport.h"
#include "support/CaseNames.h"

namespace {

using game::SpawnerFactoryArgument;
using game::SpawnManager;
using spawning_test::ScriptedFactory;
using spawning_test::WalkWorld;

std::vector<float> XsOf(const std::vector<SpawnerFactoryArgument>& points) {
  std::vector<float> xs;
  for (const SpawnerFactoryArgument& point : points) xs.push_back(point.position.x);
  return xs;
}

// The list must not be empty: max_element would return end(), which may not be dereferenced.
float Highest(const std::vector<float>& xs) { return *std::max_element(xs.begin(), xs.end()); }

// A manager below the slope with one factory that takes every point.
struct OneFactoryWalk {
  // The scripted factory gets weight 1 and the given gap. Its pointer is filled in while build
  // runs, after the member's nullptr initializer, so it is set once the constructor is done.
  explicit OneFactoryWalk(float gap = 0, SpawnManager::Definition definition = {}) {
    world.build(definition,
                [&](engine::GameObject& manager) { factory = &manager.addComponent<ScriptedFactory>(1, gap); });
  }
  WalkWorld world;
  ScriptedFactory* factory = nullptr;
};

// --- Starting ---------------------------------------------------------------

TEST(SpawnManagerStart, a_manager_waits_disabled_until_its_slope_starts_it_at_the_first_keypoint) {
  WalkWorld world;
  SpawnManager* stray = nullptr;
  // The stray manager is made in the same callback, but no slope is told about it, so it shows the
  // state of a manager that was never started.
  SpawnManager& below = world.build({}, [&](engine::GameObject&) {
    stray = &world.engine.world().createObject("Stray").addComponent<SpawnManager>(SpawnManager::Definition{});
  });
  EXPECT_TRUE(below.enabled());
  EXPECT_EQ(below.FirstKeypoint(), world.slope().Keypoints().front().index);
  EXPECT_FALSE(stray->enabled());
  EXPECT_FALSE(stray->FirstKeypoint());
}

TEST(SpawnManagerStart, a_later_reset_walks_again_from_the_start_but_keeps_the_first_keypoint) {
  OneFactoryWalk walk;
  SpawnManager& manager = walk.world.manager();
  const int walked = manager.LastKeypointIndex();
  // Keypoint 2 is passed to show that a second Reset does not overwrite the first keypoint, which
  // stays 0. Only the walking position goes back to its reset value; the last keypoint index stays
  // where the walk had brought it.
  manager.Reset(walk.world.slope().Keypoints()[2]);
  EXPECT_EQ(manager.FirstKeypoint(), 0);
  EXPECT_EQ(manager.LastKeypointIndex(), walked);
  EXPECT_EQ(manager.LastPosX(), SpawnManager::kLastPosXOnReset);
}

// --- The first frames and the look-ahead ------------------------------------

struct FirstFramesCase {
  const char* name;
  // The frame that makes the jump comes on top: 0 makes it the manager's second frame, 3 its fifth
  // and 4 its sixth.
  int framesBeforeJump;  // after the frame the manager started in
  bool bOffersOnScreen;
};

class SpawnManagerFirstFrames : public ::testing::TestWithParam<FirstFramesCase> {};

TEST_P(SpawnManagerFirstFrames, only_the_first_five_frames_may_fill_what_is_already_on_screen) {
  OneFactoryWalk walk;
  WalkWorld& world = walk.world;
  // The manager's first frame filled the screen.
  EXPECT_LT(walk.factory->offered.front().position.x, world.screenLeft() + 2);

  world.frames(GetParam().framesBeforeJump);
  // The growth of 400 m leaves room for the 200 m jump plus the look-ahead, so missing keypoints
  // cannot be what limits the walk.
  world.growSlopeTo(world.screenRight() + 400);
  // Cleared so that only the points offered in the frame of the jump are judged.
  walk.factory->offered.clear();
  world.moveRightEdgeTo(world.screenRight() + 200);
  world.frames(1);
  const std::vector<float> xs = XsOf(walk.factory->offered);
  // screenRight() is already the new edge here. A point counts as on screen if it lies at least
  // the margin to the left of that edge.
  const bool bOnScreen = std::any_of(xs.begin(), xs.end(),
                                     [&](float x) { return x + SpawnManager::kOnScreenMargin <= world.screenRight(); });
  EXPECT_EQ(bOnScreen, GetParam().bOffersOnScreen);
  // Holds for the late jump too: points already on screen are skipped, but the ground beyond the
  // edge is still filled.
  EXPECT_GT(Highest(xs), world.screenRight());
}

INSTANTIATE_TEST_SUITE_P(Walk, SpawnManagerFirstFrames,
                         ::testing::Values(FirstFramesCase{"in_its_second_frame", 0, true},
                                           FirstFramesCase{"in_its_fifth_frame", 3, true},
                                           FirstFramesCase{"in_its_sixth_frame", 4, false}),
                         test_support::ByCaseName{});

TEST(SpawnManagerWalk, keeps_at_most_45_m_beyond_the_screens_right_edge) {
  OneFactoryWalk walk;
  WalkWorld& world = walk.world;
  world.growSlopeTo(world.screenRight() + 500);
  // The steps mix standing still, a small move and large ones. After 0 and 10 the edge has moved
  // 10 m, so with a look-ahead of 45 m the furthest point must lie 54 to 56 m beyond the first
  // edge.
  for (float step : {0.0f, 10.0f, 0.5f, 30.0f}) {
    world.moveRightEdgeTo(world.screenRight() + step);
    world.frames(1);
    // The list is not cleared between steps; its maximum still tells how far the walk has come.
    const float highest = Highest(XsOf(walk.factory->offered));
    EXPECT_LE(highest, world.screenRight() + SpawnManager::kLookAhead + 1) << step;
    EXPECT_GT(highest, world.screenRight() + SpawnManager::kLookAhead - 1) << step;
  }
}

TEST(SpawnManagerWalk, never_passes_the_keypoints_generated_so_far_and_goes_on_once_there_are_more) {
  OneFactoryWalk walk;
  WalkWorld& world = walk.world;
  // The edge goes 50 m past the generated ground, so the whole look-ahead has no keypoints and the
  // walk has to stop at the last one.
  world.moveRightEdgeTo(world.slope().Keypoints().back().position.x + 50);
  world.frames(1);
  EXPECT_LE(Highest(XsOf(walk.factory->offered)), world.slope().Keypoints().back().position.x + 1);
  // The 100 m of new ground cover the look-ahead again, and one frame must be enough to catch up.
  world.growSlopeTo(world.screenRight() + 100);
  world.frames(1);
  EXPECT_GT(Highest(XsOf(walk.factory->offered)), world.screenRight() + SpawnManager::kLookAhead - 1);
}

TEST(SpawnManagerWalk, offers_points_on_the_curve_with_its_upward_normal) {
  OneFactoryWalk walk;
  const game::KeypointList& keypoints = walk.world.slope().Keypoints();
  for (const SpawnerFactoryArgument& point : walk.factory->offered) {
    // indexKeypoint names the start of a segment, so the keypoint after it must exist as well.
    const auto& a = keypoints[static_cast<std::size_t>(point.indexKeypoint)];
    const auto& b = keypoints[static_cast<std::size_t>(point.indexKeypoint) + 1];
    EXPECT_EQ(point.keypointA, a.position);
    EXPECT_EQ(point.keypointB, b.position);
    EXPECT_GE(point.position.x, a.position.x);
    // A point may lie up to 1 m past the segment's end; its height is still worked out from this
    // segment's two keypoints.
    EXPECT_LE(point.position.x, b.position.x + 1);
    float height = 0;
    engine::Vector2 direction;
    game::GetSlopeHeightDirection(a, b, point.position.x, height, direction);
    EXPECT_FLOAT_EQ(point.position.y, height);
    EXPECT_EQ(point.normalUp, (engine::Vector2{direction.y, -direction.x}));
    EXPECT_EQ(point.slope, &walk.world.slope());
  }
}

// --- Refusals and the draw ---------------------------------------------------

class SpawnManagerStep : public ::testing::TestWithParam<float> {};

// The distance between neighbouring offers shows which rule applied. With a step of 2.5 m, offers
// lie 2.5 m apart after a refusal and 22.5 m apart after a success, as the gap of 20 m is added to
// the step.
TEST_P(SpawnManagerStep, a_refused_point_is_offered_again_one_step_on_and_a_success_skips_the_gap) {
  const float deltaX = GetParam();
  constexpr float kGap = 20;
  WalkWorld world;
  float firstTaken = 0;
  ScriptedFactory* factory = nullptr;
  world.build({.Slope = {}, .LevelMin = 0, .DeltaX = deltaX}, [&](engine::GameObject& manager) {
    factory = &manager.addComponent<ScriptedFactory>(1, kGap, [&](const SpawnerFactoryArgument& point) {
      // Set at the first offer, with 0 standing for not set yet. Whatever lies less than 30 m from
      // the first keypoint is refused, which gives a run of refusals before the first success.
      if (firstTaken == 0) firstTaken = world.slope().Keypoints().front().position.x + 30;
      return point.position.x >= firstTaken;
    });
  });
  const std::vector<float> offered = XsOf(factory->offered);
  const std::vector<float> taken = XsOf(factory->taken);
  // Two successes guarantee that at least one distance following a success is measured.
  ASSERT_GE(taken.size(), 2u);
  for (std::size_t i = 1; i < offered.size(); ++i) {
    const bool bAfterSuccess = offered[i - 1] >= firstTaken;
    EXPECT_NEAR(offered[i] - offered[i - 1], bAfterSuccess ? kGap + deltaX : deltaX, 1e-3) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Walk, SpawnManagerStep, ::testing::Values(1.0f, 2.5f),
                         [](const ::testing::TestParamInfo<float>& testCase) {
                           return "every_" + test_support::numberInName(testCase.param) + "_m";
                         });

TEST(SpawnManagerDraw, the_factory_drawn_is_asked_until_it_places_something) {
  WalkWorld world;
  std::vector<int> asked;  // which factory, at each point offered
  std::vector<std::size_t> successes;
  // Makes a factory script that refuses twice and places at the third request. The counter is
  // captured by value, so each factory counts its own refusals, while the two lists are shared.
  auto stubborn = [&](int number) {
    return [&, number, refusals = 0](const SpawnerFactoryArgument&) mutable {
      asked.push_back(number);
      if (++refusals < 3) return false;
      refusals = 0;
      // Stored after the push, so the value is one past the successful request and serves as the
      // exclusive end of its stretch below.
      successes.push_back(asked.size());
      return true;
    };
  };
  world.build({}, [&](engine::GameObject& manager) {
    manager.addComponent<ScriptedFactory>(1, 0, stubborn(1));
    manager.addComponent<ScriptedFactory>(1, 0, stubborn(2));
  });
  world.growSlopeTo(3000);
  for (int i = 0; i < 40; ++i) {
    world.moveRightEdgeTo(world.screenRight() + 40);
    world.frames(1);
  }
  ASSERT_GT(successes.size(), 100u);
  std::size_t start = 0;
  for (std::size_t end : successes) {
    // From one success to the next the requests must go to a single factory. Requests after the
    // last success form an unfinished stretch and are not compared.
    for (std::size_t i = start; i < end; ++i) EXPECT_EQ(asked[i], asked[start]) << i;
    start = end;
  }
  // Both factories must have been drawn, or the comparison above would hold trivially.
  EXPECT_NE(std::count(asked.begin(), asked.end(), 1), 0);
  EXPECT_NE(std::count(asked.begin(), asked.end(), 2), 0);
}

TEST(SpawnManagerDraw, each_factory_is_drawn_as_often_as_its_weight_says_and_a_weight_of_0_never) {
  WalkWorld world;
  ScriptedFactory* light = nullptr;
  ScriptedFactory* never = nullptr;
  ScriptedFactory* heavy = nullptr;
  world.build({}, [&](engine::GameObject& manager) {
    light = &manager.addComponent<ScriptedFactory>(1, 0);
    never = &manager.addComponent<ScriptedFactory>(0, 0);
    heavy = &manager.addComponent<ScriptedFactory>(3, 0);
  });
  world.growSlopeTo(4500);
  // The edge advances 4000 m in total. With no gap and no refusals, the number of points taken by
  // a factory equals the number of times it was drawn.
  for (int i = 0; i < 100; ++i) {
    world.moveRightEdgeTo(world.screenRight() + 40);
    world.frames(1);
  }
  const double total = static_cast<double>(light->taken.size() + heavy->taken.size());
  ASSERT_GT(total, 3000);
  EXPECT_TRUE(never->offered.empty());
  // Weights 1, 0 and 3 give the heavy factory 3 / 4 = 0.75 of the draws. For 3000 independent
  // draws the standard deviation is about 0.008, so 0.04 leaves roughly five of them on either
  // side.
  EXPECT_NEAR(static_cast<double>(heavy->taken.size()) / total, 0.75, 0.04);
}

// --- Levels and the end -----------------------------------------------------

struct LevelCase {
  int levelMin;
  int playerLevel;
  bool bSpawns;
};

class SpawnManagerLevel : public ::testing::TestWithParam<LevelCase> {};

// The comparison is strict: with a minimum of 2, a player at level 2 gets nothing and one at level
// 3 does.
TEST_P(SpawnManagerLevel, spawns_only_once_the_players_level_is_above_its_minimum) {
  WalkWorld world;
  world.withObjectives();
  // The level is raised before the manager is built, so that its very first frame already meets
  // the final level. A case at level 1 needs no raise.
  if (GetParam().playerLevel > 1) {
    ASSERT_TRUE(game::GameAchievementManager::Instance(world.engine.world())->LevelUp(GetParam().playerLevel));
  }
  ScriptedFactory* factory = nullptr;
  world.build({.Slope = {}, .LevelMin = GetParam().levelMin, .DeltaX = 1},
              [&](engine::GameObject& manager) { factory = &manager.addComponent<ScriptedFactory>(1, 0); });
  world.frames(5);
  EXPECT_EQ(!factory->offered.empty(), GetParam().bSpawns);
}

INSTANTIATE_TEST_SUITE_P(Walk, SpawnManagerLevel,
                         ::testing::Values(LevelCase{0, 1, true}, LevelCase{2, 1, false}, LevelCase{2, 2, false},
                                           LevelCase{2, 3, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& testCase) {
                           return "minimum_" + std::to_string(testCase.param.levelMin) + "_at_level_" +
                                  std::to_string(testCase.param.playerLevel);
                         });

TEST(SpawnManagerEnd, an_inactive_manager_offers_nothing_until_it_is_active_again) {
  OneFactoryWalk walk;
  walk.world.manager().bActive(false);
  walk.world.growSlopeTo(walk.world.screenRight() + 300);
  walk.factory->offered.clear();
  // The edge moves on while the manager is inactive, so there is ground waiting to be filled and
  // an empty list really means that it did not walk.
  walk.world.moveRightEdgeTo(walk.world.screenRight() + 100);
  walk.world.frames(3);
  EXPECT_TRUE(walk.factory->offered.empty());
  walk.world.manager().bActive(true);
  walk.world.frames(1);
  EXPECT_FALSE(walk.factory->offered.empty());
}

TEST(SpawnManagerEnd, a_manager_given_a_last_keypoint_goes_when_its_walk_reaches_it) {
  WalkWorld world;
  // Written down by the test: the factory goes with the manager's object.
  std::vector<float> offered;
  world.build({}, [&](engine::GameObject& manager) {
    manager.addComponent<ScriptedFactory>(1, 0, [&](const SpawnerFactoryArgument& point) {
      offered.push_back(point.position.x);
      return true;
    });
  });
  world.growSlopeTo(world.screenRight() + 400);
  // Two keypoints beyond the walk's current one, so the end still lies ahead when it is set. The
  // slope is grown first so that this index exists.
  const game::SlopeKeypoint last = world.slope().Keypoints()[world.manager().LastKeypointIndex() + 2];
  world.manager().LastKeypoint(last);
  // A Ref turns false once its object is gone, which a plain pointer could not tell.
  engine::Ref<SpawnManager> manager = &world.manager();
  // Going 100 m past the last keypoint means that only this keypoint, not the look-ahead, can end
  // the walk.
  world.moveRightEdgeTo(last.position.x + 100);
  world.frames(2);
  EXPECT_FALSE(manager);
  EXPECT_LE(Highest(offered), last.position.x);
}

}  // namespace
