/*
 * Drops a tagged object into the dead zone of a real, launched scene and checks whether that scene
 * starts again. FallIntoDeadZone does the work and returns a Fall, which the tests compare for the
 * player's tag and for another one. The scene name alone cannot show a restart, since the same
 * scene comes back, so the main slope's lifetime is watched as well.
 */
#include <gtest/gtest.h>

#include "game/common/SceneNames.h"
#include "game/support/GameFixture.h"
#include "game/terrain/DeadZone.h"
#include "game/terrain/Slope.h"

namespace {

using game::DeadZone;

// The scene's dead zone meets an object tagged tag; returns the scene shown
// a second later and whether the scene was built again.
struct Fall {
  std::string sceneAfter;
  bool bSceneRebuilt;
};

Fall FallIntoDeadZone(const char* scene, const char* tag) {
  game_test::GameFixture game;
  game.launch(scene);
  game.runFrames(2);
  // This reference reads as null once the slope it names is destroyed, which is how a rebuilt
  // scene is told from an untouched one.
  engine::Ref<game::Slope> slope = game::Slope::InstanceMainSlope(game.world());
  DeadZone* deadZone = game.world().findComponent<DeadZone>();
  if (!deadZone) return {"no dead zone", false};
  engine::GameObject& wolf = game.world().createObject("Wolf");
  wolf.setTag(tag);
  // Called directly, so the result does not depend on physics bringing the two together.
  deadZone->OnTriggerEnter(wolf);
  game.runSeconds(1);
  return {game.activeScene(), !slope};
}

TEST(DeadZone, the_players_wolf_falling_in_restarts_the_timed_and_the_infinite_run) {
  for (const char* scene : {game::SceneNames::TimeRun, game::SceneNames::InfiniteRun}) {
    const Fall fall = FallIntoDeadZone(scene, "Player");
    EXPECT_EQ(fall.sceneAfter, scene);
    EXPECT_TRUE(fall.bSceneRebuilt) << scene;
  }
}

TEST(DeadZone, falling_in_the_tutorial_starts_the_tutorial_again) {
  const Fall fall = FallIntoDeadZone(game::SceneNames::Tutorial, "Player");
  EXPECT_EQ(fall.sceneAfter, game::SceneNames::Tutorial);
  EXPECT_TRUE(fall.bSceneRebuilt);
}

TEST(DeadZone, anything_else_falling_in_changes_nothing) {
  const Fall fall = FallIntoDeadZone(game::SceneNames::TimeRun, "Untagged");
  EXPECT_EQ(fall.sceneAfter, game::SceneNames::TimeRun);
  EXPECT_FALSE(fall.bSceneRebuilt);
}

}  // namespace
