// The world's origin moves back under the wolf as an endless run goes on;
// nothing the player sees or scores may notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/Autopilot.h"
#include "game/RunReport.h"
#include "game/flow/GameMode.h"
#include "game/runner/OriginUnderWolf.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/spawning/Spawner.h"
#include "game/terrain/Slope.h"
#include "game/view/ScreenBounds.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

// A whole number that a float holds exactly, so the engine's offset can be compared with it for
// equality.
constexpr float kShift = 4096;

// An infinite run the autopilot plays, a few seconds in.
struct PlayedInfiniteRun : RunScene {
  PlayedInfiniteRun() : RunScene(SceneNames::InfiniteRun) {
    Autopilot::Attach(game.world());
    game.runSeconds(4);
  }
};

// What the player sees and scores, in world x as it would be without shifts.
struct Seen {
  engine::Vector2 wolf;
  engine::Vector2 velocity;
  float heightAboveSlope = 0;
  engine::Vector2 screen;
  double distance = 0;
  int score = 0;
  int jumps = 0;
  int spawnersOnScreen = 0;
  float groundUnderWolf = 0;

  // Takes the snapshot in coordinates that do not depend on the origin, so that a moved run and an
  // unmoved one can be compared number by number.
  static Seen Now(RunScene& scene) {
    engine::Engine& engine = scene.game.engine();
    // Adding the offset undoes the moves: after a shift of 4096, a wolf at x 500 is noted at 4596.
    // Velocities and heights need no such correction, as the origin moves along x only.
    const auto offset = static_cast<float>(engine.originOffsetX());
    const ShuttlePlayerController& player = *ShuttlePlayerController::Instance(scene.game.world());
    Seen seen;
    seen.wolf = player.transform().position().xy() + engine::Vector2{offset, 0};
    seen.velocity = player.Rigidbody()->velocity();
    seen.heightAboveSlope = player.Pawn()->Reading().Height;
    // Both components are x values, the left and the right edge of the screen, so the offset goes
    // to each of them.
    seen.screen = CurrentScreenBoundsX(scene.game.world()) + engine::Vector2{offset, offset};
    const RunReport run = RunReport::collect(engine);
    // A missing value becomes -1, which a real distance or number of jumps would not be mistaken
    // for.
    seen.distance = run.distanceMetres.value_or(-1);
    seen.score = ScoreManager::Singleton(scene.game.world())->Score();
    seen.jumps = run.jumps.value_or(-1);
    // Taken without the offset this time: the spawners' positions are in the shifted world as
    // well, and mixing the two would count the wrong ones.
    const engine::Vector2 screen = CurrentScreenBoundsX(scene.game.world());
    for (const Spawner* spawner : scene.game.world().findComponents<Spawner>()) {
      const float x = spawner->transform().position().x;
      if (spawner->enabled() && x >= screen.x && x <= screen.y) ++seen.spawnersOnScreen;
    }
    // The physics' ground straight below the wolf.
    const engine::Vector2 above = player.transform().position().xy() + engine::Vector2{0, 50};
    // The ray starts 50 above the wolf so that it meets the slope from above even if the wolf
    // touches it, and reaches 150 below the wolf. A miss gives -1000, far from any ground the
    // other run would find.
    const auto hit = player.world().service<engine::PhysicsSystem>()->raycast(above, {0, -1}, 200, "Slope");
    seen.groundUnderWolf = hit ? hit->point.y : -1000;
    return seen;
  }
};

// Positions and speeds may differ by rounding, so they get a tolerance. Score, jumps and spawners
// are counts and must match exactly.
void ExpectSame(const Seen& shifted, const Seen& unshifted, float tolerance) {
  EXPECT_NEAR(shifted.wolf.x, unshifted.wolf.x, tolerance);
  EXPECT_NEAR(shifted.wolf.y, unshifted.wolf.y, tolerance);
  EXPECT_NEAR(shifted.velocity.x, unshifted.velocity.x, tolerance);
  EXPECT_NEAR(shifted.velocity.y, unshifted.velocity.y, tolerance);
  EXPECT_NEAR(shifted.heightAboveSlope, unshifted.heightAboveSlope, tolerance);
  EXPECT_NEAR(shifted.screen.x, unshifted.screen.x, tolerance);
  EXPECT_NEAR(shifted.screen.y, unshifted.screen.y, tolerance);
  EXPECT_NEAR(shifted.distance, unshifted.distance, tolerance);
  EXPECT_NEAR(shifted.groundUnderWolf, unshifted.groundUnderWolf, tolerance);
  EXPECT_EQ(shifted.score, unshifted.score);
  EXPECT_EQ(shifted.jumps, unshifted.jumps);
  EXPECT_EQ(shifted.spawnersOnScreen, unshifted.spawnersOnScreen);
}

// What the player sees the frame after the origin moved (or would have), then
// and a second later. The game's singletons allow one game at a time: the
// two runs are played one after the other.
std::vector<Seen> PlayedWithOriginMoved(bool bMoved) {
  PlayedInfiniteRun scene;
  // The move comes after the same four seconds of play in both runs, so up to here they are alike.
  if (bMoved) scene.game.engine().shiftOrigin({kShift, 0});
  std::vector<Seen> seen;
  scene.game.runFrames(1);
  seen.push_back(Seen::Now(scene));
  scene.game.runSeconds(1);
  seen.push_back(Seen::Now(scene));
  // The offset is still exactly the one set by hand: the game has made no move of its own in
  // between, which would spoil the comparison.
  EXPECT_EQ(scene.game.engine().originOffsetX(), bMoved ? kShift : 0);
  // Later the two runs part, as any two runs whose numbers round apart do
  // (here the wolf's numbers grew coarser), but the moved one plays on.
  scene.game.runSeconds(5);
  EXPECT_EQ(scene.mode()->eGameModeState(), EGameModeState::Running);
  // Spawners on screen show that the world is still being filled around the wolf after the move,
  // and not left behind at its old place.
  EXPECT_GT(Seen::Now(scene).spawnersOnScreen, 0);
  return seen;
}

TEST(OriginShift, a_run_whose_origin_moved_plays_on_as_the_same_run_without_it) {
  const std::vector<Seen> moved = PlayedWithOriginMoved(true);
  const std::vector<Seen> unmoved = PlayedWithOriginMoved(false);
  // Stops the test before the snapshots are read by index.
  ASSERT_EQ(moved.size(), unmoved.size());
  {
    SCOPED_TRACE("the frame after the move");
    ExpectSame(moved[0], unmoved[0], 1e-3f);
  }
  SCOPED_TRACE("a second later");
  // The tolerance is fifty times wider than a second before, because rounding differences add up
  // with each frame of physics.
  ExpectSame(moved[1], unmoved[1], 0.05f);
}

TEST(OriginShift, the_origin_follows_the_wolf_in_whole_steps_once_it_is_far_enough) {
  PlayedInfiniteRun scene;
  engine::Engine& engine = scene.game.engine();
  ShuttlePlayerController& player = *ShuttlePlayerController::Instance(scene.game.world());
  // The 1500 beyond the limit makes sure that the wolf is far enough whatever it runs in the next
  // frame.
  const engine::Vector2 far{OriginUnderWolf::kShiftBeyond + 1500, player.transform().position().y};
  player.Rigidbody()->setPosition(far);
  scene.game.runFrames(1);
  // The origin moves by whole steps and not by the wolf's exact distance; what is left over stays
  // in the wolf's own position.
  EXPECT_EQ(engine.originOffsetX(), 2 * OriginUnderWolf::kShiftStep);
  EXPECT_NEAR(player.transform().position().x, far.x - 2 * OriginUnderWolf::kShiftStep, 2) << "a frame's run on";
  scene.game.runFrames(1);
  EXPECT_EQ(engine.originOffsetX(), 2 * OriginUnderWolf::kShiftStep) << "once, until the wolf is far again";
}

TEST(OriginShift, the_slope_keeps_its_own_numbers_small_and_its_stretches_under_the_wolf) {
  PlayedInfiniteRun scene;
  const Slope& slope = *Slope::InstanceMainSlope(scene.game.world());
  const float lastKeypointBefore = slope.Keypoints().back().position.x;
  // A frame follows each move so that the slope can take it in before the next one comes.
  for (int move = 1; move <= 3; ++move) {
    scene.game.engine().shiftOrigin({kShift, 0});
    scene.game.runFrames(1);
  }
  // The slope's object is back at 0, so the moves have gone into its keypoints.
  EXPECT_EQ(slope.transform().position().x, 0) << "the frame came back to the origin";
  // Three moves take at most 3 * 4096 = 12288 off the last keypoint. It may lie further right than
  // that, as the slope can grow ahead of the wolf meanwhile.
  EXPECT_GE(slope.Keypoints().back().position.x, lastKeypointBefore - 3 * kShift);
  for (const engine::EdgeChainCollider2D* chain : scene.game.world().findComponents<engine::EdgeChainCollider2D>()) {
    EXPECT_EQ(chain->transform().position().x, 0) << "a stretch's object stays at the slope's origin";
  }
  scene.game.runSeconds(2);
  EXPECT_NEAR(ShuttlePlayerController::Instance(scene.game.world())->Pawn()->Reading().Height, 0, 2) << "the wolf still runs on its slope";
}

TEST(LongRun, the_main_slope_forgets_what_lies_far_behind_the_screen) {
  PlayedInfiniteRun scene;
  scene.game.runSeconds(30);
  const Slope& slope = *Slope::InstanceMainSlope(scene.game.world());
  const KeypointList& keypoints = slope.Keypoints();
  // Checked first because the lines below prove nothing unless something was forgotten. Indices
  // keep counting from the run's start, so FirstIndex() is above 0 once keypoints have gone.
  ASSERT_GT(keypoints.FirstIndex(), 0u);
  const float screenLeft = CurrentScreenBoundsX(scene.game.world()).x;
  // The second keypoint still held is within the limit, so at most the oldest one lies beyond it.
  // The next check guards the other side: not much more than necessary was dropped.
  EXPECT_GE(keypoints[keypoints.FirstIndex() + 1].position.x, screenLeft - Slope::kForgetBehindScreen);
  EXPECT_LT(keypoints.front().position.x, screenLeft - Slope::kForgetBehindScreen + 100);
  // size() includes the forgotten keypoints, so the difference is the number still held.
  EXPECT_LT(keypoints.size() - keypoints.FirstIndex(), 80u) << "a screen's worth and what lies ahead";
}

}  // namespace
}  // namespace game
