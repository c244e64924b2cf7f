/*
 * Checks four small scene components, each in a fresh world from GameFixture. A test puts a
 * component on a new object, then loads a scene or runs a frame and looks again by name or through
 * the component's own accessor. A null result is how a destroyed object shows.
 */
#include <gtest/gtest.h>

#include "game/flow/DestroyOnAwake.h"
#include "game/flow/LoadStartupMap.h"
#include "game/flow/MasterGame.h"
#include "game/flow/PersistentGameObject.h"
#include "game/support/GameFixture.h"

namespace game {
namespace {

using game_test::GameFixture;

TEST(PersistentGameObject, its_object_survives_scene_loads) {
  GameFixture game;
  game.world().createObject("Kept").addComponent<PersistentGameObject>();
  // The plain object is the control: its loss shows that the load really clears the scene, so Kept
  // survives because of its component.
  game.world().createObject("Dropped");
  game.engine().scenes().loadSceneNow(SceneNames::Startup);
  EXPECT_NE(game.world().findObject("Kept"), nullptr);
  EXPECT_EQ(game.world().findObject("Dropped"), nullptr);
}

TEST(DestroyOnAwake, removes_its_object_and_children_by_the_end_of_the_frame) {
  GameFixture game;
  engine::GameObject& helper = game.world().createObject("Helper");
  game.world().createObject("Part", &helper);
  helper.addComponent<DestroyOnAwake>();
  game.runFrames(1);
  EXPECT_EQ(game.world().findObject("Helper"), nullptr);
  EXPECT_EQ(game.world().findObject("Part"), nullptr);
}

TEST(DestroyOnAwake, the_other_platforms_marker_keeps_its_object) {
  GameFixture game;
  game.world().createObject("Helper").addComponent<DestroyOnAwakeIOS>();
  game.runFrames(1);
  EXPECT_NE(game.world().findObject("Helper"), nullptr);
}

TEST(LoadStartupMap, sends_the_player_to_the_start_up_scene_only_while_there_is_no_game_camera) {
  GameFixture game;
  game.world().createObject("Redirect").addComponent<LoadStartupMap>();
  // Adding the component queues a load rather than switching at once, so the test asks for a
  // pending load.
  EXPECT_TRUE(game.engine().scenes().isLoadPending());

  game.launch();
  const std::string shown = game.activeScene();
  game.world().createObject("Redirect").addComponent<LoadStartupMap>();
  EXPECT_FALSE(game.engine().scenes().isLoadPending());
  // A frame is run because a queued load would change the active scene later, not at once.
  game.runFrames(1);
  EXPECT_EQ(game.activeScene(), shown);
}

TEST(MasterGame, is_reachable_while_its_scene_lives) {
  GameFixture game;
  EXPECT_EQ(MasterGame::Instance(game.world()), nullptr);
  MasterGame& master = game.world().createObject("Master").addComponent<MasterGame>();
  EXPECT_EQ(MasterGame::Instance(game.world()), &master);
  game.engine().scenes().loadSceneNow(SceneNames::Startup);
  EXPECT_EQ(MasterGame::Instance(game.world()), nullptr);
}

}  // namespace
}  // namespace game
