/*
 * Checks which scene the game shows after a launch and after a switch asked of the game mode
 * manager. Launch tests store a player record first, or none, and read the active scene. Switch
 * tests call a GoTo method, let the wait behind the fade run out, and then read the scene and the
 * run kind the manager remembers. The wait runs in real time, and a newer request replaces a
 * pending one.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameModeManager.h"
#include "game/support/GameFixture.h"
#include "game/view/CameraFade.h"

namespace game {
namespace {

using game_test::GameFixture;

// The choice follows bShowInGameTuto: the last row has bNeedTuto set and still opens the menu.
// Without a record the player counts as new.
TEST(FirstScene, a_new_player_opens_into_the_coached_run_and_a_returning_one_into_the_menu) {
  struct Case {
    const char* stored;  // nullptr: a first launch
    const char* firstScene;
  };
  const Case cases[] = {
      {nullptr, SceneNames::TimeRun},
      {R"({"Version":3,"Tuto":{"bShowInGameTuto":true}})", SceneNames::TimeRun},
      {R"({"Version":3,"Tuto":{"bShowInGameTuto":false}})", SceneNames::Menu},
      {R"({"Version":3,"Tuto":{"bShowInGameTuto":false,"bNeedTuto":true}})", SceneNames::Menu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "first launch");
    GameFixture game;
    // The record has to be stored before the launch, which is when the first scene is chosen.
    if (c.stored) game.storeRecord(c.stored);
    game.launch();
    EXPECT_EQ(game.activeScene(), c.firstScene);
  }
}

TEST(FirstScene, a_launch_that_asks_for_a_game_scene_opens_it_after_the_start_up_scene) {
  GameFixture game;
  game.launch(SceneNames::InfiniteRun);
  EXPECT_EQ(game.activeScene(), SceneNames::InfiniteRun);
  EXPECT_NE(GameModeManager::Singleton(game.world()), nullptr);
}

TEST(FirstScene, a_game_scene_opened_on_its_own_goes_through_the_start_up_scene) {
  GameFixture game;
  // The scene is loaded with no launch before it. The first frame sends the game to the start-up
  // scene and the second to the first scene of a new player, so the menu asked for is not returned
  // to.
  game.engine().scenes().loadSceneNow(SceneNames::Menu);
  game.runFrames(1);
  EXPECT_EQ(game.activeScene(), SceneNames::Startup);
  game.runFrames(1);
  EXPECT_EQ(game.activeScene(), SceneNames::TimeRun);
}

TEST(SceneSwitch, each_destination_loads_its_scene_or_the_tutorial_while_it_is_not_passed_and_remembers_the_run_played) {
  struct Case {
    const char* name;
    // A pointer to the method lets one loop drive all the destinations.
    void (GameModeManager::*goTo)();
    bool bNeedTuto;
    const char* scene;
    EGameMode remembered;  // of a manager that remembered the infinite run before
  };
  const Case cases[] = {
      {"GoToMenu", &GameModeManager::GoToMenu, false, SceneNames::Menu, EGameMode::Infinite},
      {"GoToMenu, tutorial pending", &GameModeManager::GoToMenu, true, SceneNames::Menu, EGameMode::Infinite},
      {"GoToTimeRun", &GameModeManager::GoToTimeRun, false, SceneNames::TimeRun, EGameMode::Classic},
      {"GoToTimeRun, tutorial pending", &GameModeManager::GoToTimeRun, true, SceneNames::Tutorial, EGameMode::Tutorial},
      {"GoToInfiniteRun", &GameModeManager::GoToInfiniteRun, false, SceneNames::InfiniteRun, EGameMode::Infinite},
      {"GoToInfiniteRun, tutorial pending", &GameModeManager::GoToInfiniteRun, true, SceneNames::Tutorial,
       EGameMode::Tutorial},
      {"GoToTuto", &GameModeManager::GoToTuto, false, SceneNames::Tutorial, EGameMode::Tutorial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture game;
    game.storeRecord(R"({"Version":3,"Tuto":{"bShowInGameTuto":false}})");
    game.launch(SceneNames::Menu);
    ASSERT_EQ(game.activeScene(), SceneNames::Menu);
    // The flag is changed in the live data after the launch, so the switch has to read it at the
    // moment it is called.
    App::Singleton(game.world())->Data().Tuto.bNeedTuto = c.bNeedTuto;
    GameModeManager& manager = *GameModeManager::Singleton(game.world());
    // Starting from Infinite shows that GoToMenu leaves the remembered run alone, while the timed
    // run and the tutorial replace it.
    manager.eGameMode(EGameMode::Infinite);

    (manager.*c.goTo)();
    // A little longer than the half second a switch waits.
    game.runSeconds(0.6);
    EXPECT_EQ(game.activeScene(), c.scene);
    EXPECT_EQ(manager.eGameMode(), c.remembered);
  }
}

TEST(SceneSwitch, waits_half_a_second_of_real_time_behind_a_fade_to_black_even_with_the_clock_stopped) {
  GameFixture game;
  game.launch();
  ASSERT_EQ(game.activeScene(), SceneNames::TimeRun);
  // The run's own fade-in is under way once its first frame has run.
  game.runFrames(1);
  game.engine().time().setTimeScale(0);

  GameModeManager::Singleton(game.world())->GoToMenu();
  // The request itself sets the clock going again; the test then stops it once more to show that
  // the wait does not depend on it.
  EXPECT_EQ(game.engine().time().timeScale(), 1);
  // The game pauses again during the fade, as a pause screen may.
  game.engine().time().setTimeScale(0);
  game.runFrames(29);
  EXPECT_EQ(game.activeScene(), SceneNames::TimeRun);
  // The scene is still the old one and the screen not yet fully black.
  EXPECT_LT(CameraFade::Singleton(game.world())->Overlay().color.a, 1);

  // The menu loads behind a black screen (its own fade-in starts after).
  for (int frame = 0; frame < 3 && game.activeScene() != SceneNames::Menu; ++frame) game.runFrames(1);
  // Up to three more frames are allowed, so the exact frame of the load does not matter. The loop
  // stops at the first frame showing the menu, before its fade-in can lighten the screen.
  EXPECT_EQ(game.activeScene(), SceneNames::Menu);
  EXPECT_NEAR(CameraFade::Singleton(game.world())->Overlay().color.a, 1, 1e-4);
}

TEST(SceneSwitch, the_later_of_two_switches_wins) {
  GameFixture game;
  game.launch();
  const std::string launched = game.activeScene();
  GameModeManager::Singleton(game.world())->GoToMenu();
  game.runFrames(10);
  GameModeManager::Singleton(game.world())->GoToInfiniteRun();
  // Ten frames are about a sixth of a second, so with 0.45 more the first switch's half second is
  // over, while the second still has 0.05 to wait.
  game.runSeconds(0.45);
  EXPECT_EQ(game.activeScene(), launched) << "the first switch's scene is never loaded on the way";
  game.runSeconds(1);
  EXPECT_EQ(game.activeScene(), SceneNames::InfiniteRun);
}

}  // namespace
}  // namespace game
