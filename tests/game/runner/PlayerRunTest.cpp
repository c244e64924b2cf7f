/*
 * Plays short stretches of runs to check what the player's moves do to the run's state, its time
 * and its score. Most tests open a whole scene with RunScene, bring it to the state they need and
 * read the game mode or the score keeper. The fever test instead moves the wolf by hand over
 * regular hills, where each take-off and landing is known. Where a scene may have scored already,
 * the points are compared with a value read just before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "game/flow/Game.h"
#include "game/modes/GMInfiniteRun.h"
#include "game/modes/GMTimeRun.h"
#include "game/runner/RunnerTestSupport.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

// Looks the player up in the scene's current world, so it needs a scene whose player exists.
ShuttlePlayerController& Player(RunScene& scene) { return *ShuttlePlayerController::Instance(scene.game.world()); }

// A point of the screen with no button on it.
constexpr engine::Vector2 kOpenScreen{640, 600};

TEST(FirstTouch, starts_the_waiting_run_and_pushes_the_wolf_off_its_crest) {
  RunScene scene(SceneNames::TimeRun);
  scene.game.runSeconds(1);
  ASSERT_EQ(scene.state(), EGameModeState::Waiting);
  // Waiting for the start is the one reason for the pause, so the touch alone is enough to lift
  // it.
  ASSERT_TRUE(Player(scene).IsPausedOnlyBecause(EControllerPauseReason::WaitForPlayerStart));

  scene.input.press(kOpenScreen);
  scene.game.runFrames(1);
  EXPECT_EQ(scene.state(), EGameModeState::Running);
  EXPECT_TRUE(Game::Instance(scene.game.world())->bListenToPlayerInput());
  EXPECT_FALSE(Player(scene).IsPaused());
  // An impulse divided by the mass is the change of velocity. The wolf was at rest, so this is its
  // whole velocity after the push.
  const engine::Vector2 push = ShuttlePlayerController::kStartImpulse / Player(scene).Rigidbody()->mass();
  EXPECT_NEAR(Player(scene).Rigidbody()->velocity().x, push.x, 1e-3);
  EXPECT_NEAR(Player(scene).Rigidbody()->velocity().y, push.y, 1e-3);
}

TEST(TerritoryBonus, each_new_territory_of_a_timed_run_adds_3_seconds_less_than_the_one_before) {
  RunScene scene(SceneNames::TimeRun);
  auto& run = scene.modeAs<GMTimeRun>();
  run.ReadyToStart();
  // The run's first territory, counted as the scene starts, adds nothing.
  ASSERT_EQ(Player(scene).Pawn()->Counts().NbLevels, 1);
  EXPECT_FLOAT_EQ(run.GameTimeLeft(), 60);

  for (const float bonus : {40.0f, 37.0f, 34.0f, 31.0f}) {
    // With the clock emptied first, the time left afterwards is the bonus alone.
    run.GameTimeLeft(0);
    Player(scene).OnLevelChange();
    EXPECT_FLOAT_EQ(run.GameTimeLeft(), bonus) << "territory " << Player(scene).Pawn()->Counts().NbLevels;
  }
  const std::vector<engine::AnalyticsEvent>& events = scene.game.analytics().keptEvents();
  // Searches from the back to find the latest of the four events. Its first value is the territory
  // reached: the one counted at the start and four more make 5.
  const auto last = std::find_if(events.rbegin(), events.rend(),
                                 [](const auto& event) { return event.name == "On_Classic_NewTerritory"; });
  ASSERT_NE(last, events.rend());
  EXPECT_EQ(std::get<int>(last->values.at(0).second), 5);
}

TEST(TerritoryBonus, shrinks_in_every_mode_down_to_nothing) {
  RunScene scene(SceneNames::InfiniteRun);
  // 40, 37, ... 4, 1: thirteen territories with a bonus.
  for (int territory = 2; territory <= 14; ++territory) Player(scene).OnLevelChange();
  EXPECT_FLOAT_EQ(Player(scene).TimeOnLevelChange(), 1);
  // The thirteen changes took 13 * 3 off 40 and left 1. One more would give -2, but the bonus
  // stops at 0 and never takes time away.
  Player(scene).OnLevelChange();
  EXPECT_FLOAT_EQ(Player(scene).TimeOnLevelChange(), 0);
}

TEST(SpaceLine, scores_even_in_the_menus_run_where_the_clouds_do_not) {
  RunScene scene(SceneNames::Menu);
  scene.game.runSeconds(1);
  ASSERT_FALSE(Game::Instance(scene.game.world())->bListenToPlayerInput());
  ScoreManager& score = *ScoreManager::Singleton(scene.game.world());
  // The run has been going for a second and may have scored, so only the difference counts.
  const int before = score.Score();
  scene.keepPlayerInTheAir(1);
  EXPECT_EQ(score.Score() - before, std::lround(25 * score.ScoreMultiplier()));
  EXPECT_EQ(Player(scene).Pawn()->Counts().NbTouchCloud, 0);
}

TEST(DistanceScore, is_a_hundredth_of_a_point_per_metre_forward_whatever_the_frame_rate) {
  RunScene scene(SceneNames::TimeRun);
  scene.modeAs<GMTimeRun>().ReadyToStart();
  engine::Rigidbody2D& body = *Player(scene).Rigidbody();
  ScoreManager& score = *ScoreManager::Singleton(scene.game.world());
  // Below the clouds, above the hills, at a steady speed: only distance scores.
  body.setPosition({body.position().x, 30});
  // The wolf settles at its new height for a frame before the start is noted, so the move itself
  // is not measured.
  scene.game.runFrames(1);
  const float startX = body.position().x;
  const int before = score.Score();
  // Height and speed are set again before each frame, as gravity would otherwise pull the wolf
  // down to the hills and change its pace.
  for (int frame = 0; frame < 600; ++frame) {
    body.setPosition({body.position().x, 30});
    body.setVelocity({25, 0});
    scene.game.runFrames(1);
  }
  const float metres = body.position().x - startX;
  ASSERT_GT(metres, 200);
  // The distance is the one actually covered, not one worked out from speed and time. 250 m at a
  // multiplier of 1 would be 2.5 points, and the tolerance of 1 leaves room for whole points.
  EXPECT_NEAR(score.Score() - before, 0.01f * metres * score.ScoreMultiplier(), 1);
}

// The player's wolf, moved by hand over hills every 60 m (a rise from
// -1 + 60 n to 29 + 60 n, a fall to 59 + 60 n), with a score keeper whose
// multiplier starts at 0.
class PlayerOnHills : public runner_test::RunnerWorld {
 public:
  PlayerOnHills() {
    engine::World::CreationBatch batch(engine.world());
    engine.world().createObject("ScoreManager").addComponent<ScoreManager>();
  }
  void start() {
    build<runner_test::RegularHills<30, 10>>(true);
    frames(30);
    release();
    ScoreManager::Singleton(engine.world())->NewScore();
    // 44 is the middle of the first fall, from 29 to 59, so the wolf begins on a descent.
    StandAt(44, 1);
  }
  // The height is measured from the ground at x. The speed is cleared so that nothing carries over
  // from the last place, and one frame lets the game notice the new one.
  void StandAt(float x, float height) {
    body().setPosition({x, groundHeight(x) + height});
    body().setVelocity({0, 0});
    frames(1);
  }
  // One jump from a rise to the next fall. For n = 1 the wolf stands at 65 on the rise, is 5 above
  // the ground at 70, and comes down at 104 in the middle of the fall.
  void Jump(int n) {
    const float hill = 60.0f * static_cast<float>(n);
    StandAt(hill + 5, 1);
    StandAt(hill + 10, 5);
    StandAt(hill + 44, 1);
  }
};

TEST(FeverScore, the_fevers_multiplier_counts_for_its_own_points_and_goes_when_it_ends) {
  PlayerOnHills run;
  run.start();
  ScoreManager& score = *ScoreManager::Singleton(run.engine.world());
  for (int n = 1; n <= 3; ++n) run.Jump(n);
  EXPECT_EQ(score.Score(), 0) << "sweeps at a multiplier of 0";
  // The fourth jump starts the fever, and its multiplier of 1 already counts for the points of
  // that same jump; the three before it were multiplied by 0.
  run.Jump(4);
  ASSERT_TRUE(run.pawn().bFeverActive());
  EXPECT_FLOAT_EQ(score.ScoreMultiplier(), 1);
  EXPECT_EQ(score.Score(), 3);
  // Off a descent: the fever is over.
  run.StandAt(290, 1);
  run.StandAt(295, 5);
  EXPECT_FALSE(run.pawn().bFeverActive());
  EXPECT_FLOAT_EQ(score.ScoreMultiplier(), 0);
}

}  // namespace
}  // namespace game
