#include <gtest/gtest.h>

#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttleController.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

using game_test::GameFixture;

// A wolf's controller that counts the game's pause calls it receives.
class CountingController : public ShuttleController {
 public:
  int pauses = 0;
  int unpauses = 0;

  bool Pause(EControllerPauseReason reason) override {
    if (reason == EControllerPauseReason::PauseButton) ++pauses;
    return ShuttleController::Pause(reason);
  }
  bool Unpause(EControllerPauseReason reason) override {
    if (reason == EControllerPauseReason::PauseButton) ++unpauses;
    return ShuttleController::Unpause(reason);
  }
};

// A launched timed run with two wolves, started (and so the game unpaused).
struct SceneWithWolves {
  GameFixture game;
  CountingController* first = nullptr;
  CountingController* second = nullptr;

  SceneWithWolves() {
    game.launch();
    first = &game.world().createObject("Wolf1").addComponent<CountingController>();
    second = &game.world().createObject("Wolf2").addComponent<CountingController>();
    game.runFrames(1);
  }
};

TEST(GamePause, a_scene_starts_paused_and_the_first_wolf_to_start_lifts_the_pause) {
  GameFixture game;
  game.launch();
  ASSERT_NE(Game::Instance(), nullptr);
  EXPECT_TRUE(Game::Instance()->bGamePaused());

  game.world().createObject("Wolf").addComponent<CountingController>();
  game.runFrames(1);
  EXPECT_FALSE(Game::Instance()->bGamePaused());
}

TEST(GamePause, pausing_twice_pauses_every_wolf_once_and_resuming_twice_resumes_once) {
  SceneWithWolves scene;
  Game& game = *Game::Instance();
  for (CountingController* wolf : {scene.first, scene.second}) wolf->unpauses = 0;

  game.bGamePaused(true);
  game.bGamePaused(true);
  for (CountingController* wolf : {scene.first, scene.second}) {
    EXPECT_EQ(wolf->pauses, 1);
    EXPECT_TRUE(wolf->IsPausedOnlyBecause(EControllerPauseReason::PauseButton));
  }

  game.bGamePaused(false);
  game.bGamePaused(false);
  for (CountingController* wolf : {scene.first, scene.second}) {
    EXPECT_EQ(wolf->unpauses, 1);
    EXPECT_FALSE(wolf->IsPaused());
  }
}

TEST(GamePause, resuming_a_game_that_is_not_paused_sends_nothing) {
  SceneWithWolves scene;
  scene.first->unpauses = 0;
  Game::Instance()->bGamePaused(false);
  EXPECT_EQ(scene.first->unpauses, 0);
}

TEST(GamePause, a_wolf_starting_in_a_paused_game_resumes_the_others) {
  SceneWithWolves scene;
  Game::Instance()->bGamePaused(true);
  ASSERT_TRUE(scene.first->IsPaused());

  scene.game.world().createObject("Late wolf").addComponent<CountingController>();
  scene.game.runFrames(1);
  EXPECT_FALSE(Game::Instance()->bGamePaused());
  EXPECT_FALSE(scene.first->IsPaused());
}

TEST(GameScene, its_controller_holds_the_defaults_until_a_scene_tunes_it) {
  GameFixture game;
  game.launch();
  const Game& controller = *Game::Instance();
  EXPECT_EQ(controller.CloudAltitude(), 40);
  EXPECT_EQ(controller.SpaceAltitude(), 61);
  EXPECT_EQ(controller.ForcedPrimaryColor(), engine::Color::black());
  EXPECT_EQ(controller.ProceduralGenerationType(), EProceduralGenerationType::None);
  EXPECT_FALSE(controller.bListenToPlayerInput());
}

TEST(GameScene, the_instance_is_the_controller_of_the_scene_shown) {
  GameFixture game;
  game.launch();
  game.engine().scenes().loadSceneNow(SceneNames::Menu);
  EXPECT_NE(Game::Instance(), nullptr);
  EXPECT_EQ(game.world().findComponents<Game>().size(), 1u);
  game.engine().scenes().loadSceneNow(SceneNames::Startup);
  EXPECT_EQ(Game::Instance(), nullptr);
}

TEST(GameScene, the_run_kind_follows_the_infinite_mode_switch_and_outlives_scenes) {
  GameFixture game;
  game.launch();
  Game::SetInfiniteModeActive(true);
  EXPECT_EQ(Game::s_eGameMode, EGameMode::Infinite);
  game.engine().scenes().loadSceneNow(SceneNames::Menu);
  EXPECT_EQ(Game::s_eGameMode, EGameMode::Infinite);
  Game::SetInfiniteModeActive(false);
  EXPECT_EQ(Game::s_eGameMode, EGameMode::Classic);
}

// --- computer-driven wolves --------------------------------------------------

// A game scene whose controller may send computer-driven wolves, with a mode
// that the test sets running.
struct SceneWithAIWolves {
  GameFixture game;
  game_test::RecordingMode* mode = nullptr;
  int made = 0;

  explicit SceneWithAIWolves(bool bWithTemplates = true) {
    game.launch();
    game.engine().scenes().registerScene("AIWolves", [this, bWithTemplates](engine::World& world) {
      Game::Definition definition;
      if (bWithTemplates) {
        definition.aAIPrefab = {[this](engine::World& w) -> engine::GameObject& {
          ++made;
          return w.createObject("AIWolf");
        }};
      }
      world.createObject("Game").addComponent<Game>(std::move(definition));
      mode = &world.createObject("Mode").addComponent<game_test::RecordingMode>();
    });
    game.engine().scenes().loadSceneNow("AIWolves");
    game.runFrames(1);
  }

  void startRun() {
    mode->ReadyToStart();
    Game::Instance()->bGamePaused(false);
  }
};

TEST(AIWolves, one_is_sent_after_fifteen_to_twenty_five_seconds_with_none_on_screen) {
  SceneWithAIWolves scene;
  scene.startRun();
  scene.game.runSeconds(14.9);
  EXPECT_EQ(scene.made, 0);
  scene.game.runSeconds(10.2);
  EXPECT_EQ(scene.made, 1);
  const engine::GameObject* wolf = scene.game.world().findObject("AIWolf");
  ASSERT_NE(wolf, nullptr);
  const float rightOfScreen = GameCamera::Singleton()->BoundScreenMaxX();
  EXPECT_EQ(wolf->transform().position(), (engine::Vector3{rightOfScreen + 3, 0, 0}));
}

TEST(AIWolves, a_wolf_on_screen_holds_back_the_next_one) {
  SceneWithAIWolves scene;
  scene.startRun();
  for (int second = 0; second < 60; ++second) {
    Game::Instance()->TimeLastOnScreenAI(static_cast<float>(scene.game.engine().time().time()));
    scene.game.runSeconds(1);
  }
  EXPECT_EQ(scene.made, 0);
  scene.game.runSeconds(25.1);
  EXPECT_EQ(scene.made, 1);
}

TEST(AIWolves, none_is_sent_while_the_run_is_not_on) {
  struct Case {
    const char* name;
    bool bRunning;
    bool bPaused;
  };
  const Case cases[] = {{"waiting for the first touch", false, false}, {"game paused", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWithAIWolves scene;
    if (c.bRunning) scene.mode->ReadyToStart();
    Game::Instance()->bGamePaused(c.bPaused);
    scene.game.runSeconds(60);
    EXPECT_EQ(scene.made, 0);
  }
}

TEST(AIWolves, a_scene_without_templates_sends_none) {
  SceneWithAIWolves scene(false);
  scene.startRun();
  scene.game.runSeconds(60);
  EXPECT_EQ(scene.game.world().findObject("AIWolf"), nullptr);
}

}  // namespace
}  // namespace game
