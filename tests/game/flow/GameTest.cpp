/*
 * Checks the controller of a game scene: its pause switch, its defaults, its life across scenes
 * and the computer-driven wolves it sends. For the pause, counting controllers stand in for wolves
 * and note the calls that reach them. For the sent wolves, a scene is registered with just the
 * parts the controller looks for, so that one part at a time can be left out. Waiting times are
 * run through as game seconds, and the number of wolves made is compared with what fits into them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttleController.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"
#include "game/view/FollowedWolf.h"
#include "game/view/GameCamera.h"

namespace game {
namespace {

using game_test::GameFixture;

// A wolf's controller that counts the game's pause calls it receives.
class CountingController : public ShuttleController {
 public:
  int pauses = 0;
  int unpauses = 0;

  // Counts calls made for the pause button alone, as the same method serves other reasons too.
  // Passing the call on keeps IsPaused and the other queries truthful.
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
    // Both wolves start in this frame, and the first start lifts the pause the scene began with.
    game.runFrames(1);
  }
};

TEST(GamePause, a_scene_starts_paused_and_the_first_wolf_to_start_lifts_the_pause) {
  GameFixture game;
  game.launch();
  ASSERT_NE(Game::Instance(game.world()), nullptr);
  EXPECT_TRUE(Game::Instance(game.world())->bGamePaused());

  game.world().createObject("Wolf").addComponent<CountingController>();
  game.runFrames(1);
  EXPECT_FALSE(Game::Instance(game.world())->bGamePaused());
}

TEST(GamePause, pausing_twice_pauses_every_wolf_once_and_resuming_twice_resumes_once) {
  SceneWithWolves scene;
  Game& game = *Game::Instance(scene.game.world());
  // Lifting the first pause may already have been counted by a wolf, so the counters go back to
  // zero before the part under test.
  for (CountingController* wolf : {scene.first, scene.second}) wolf->unpauses = 0;

  game.bGamePaused(true);
  game.bGamePaused(true);
  for (CountingController* wolf : {scene.first, scene.second}) {
    EXPECT_EQ(wolf->pauses, 1);
    // The pause button must be the one reason held, since another would keep the wolf paused after
    // the game resumes.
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
  Game::Instance(scene.game.world())->bGamePaused(false);
  EXPECT_EQ(scene.first->unpauses, 0);
}

// The start of a wolf lifts the pause of the whole game, whoever set it, so a wolf added during a
// pause ends it for the others as well.
TEST(GamePause, a_wolf_starting_in_a_paused_game_resumes_the_others) {
  SceneWithWolves scene;
  Game::Instance(scene.game.world())->bGamePaused(true);
  ASSERT_TRUE(scene.first->IsPaused());

  scene.game.world().createObject("Late wolf").addComponent<CountingController>();
  scene.game.runFrames(1);
  EXPECT_FALSE(Game::Instance(scene.game.world())->bGamePaused());
  EXPECT_FALSE(scene.first->IsPaused());
}

TEST(GameScene, its_controller_holds_the_defaults_until_a_scene_tunes_it) {
  GameFixture game;
  game.launch();
  const Game& controller = *Game::Instance(game.world());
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
  EXPECT_NE(Game::Instance(game.world()), nullptr);
  // The launched scene's controller goes with its scene, so just the menu's own is left. The
  // start-up scene has none, and the instance is then null.
  EXPECT_EQ(game.world().findComponents<Game>().size(), 1u);
  game.engine().scenes().loadSceneNow(SceneNames::Startup);
  EXPECT_EQ(Game::Instance(game.world()), nullptr);
}

TEST(GameScene, the_run_kind_follows_the_infinite_mode_switch_and_outlives_scenes) {
  GameFixture game;
  game.launch();
  const auto chosen = [&game] { return GameModeManager::Singleton(game.world())->eGameMode(); };
  // The choice is kept by the manager and not by the scene's controller, which is why loading the
  // menu does not lose it.
  Game::SetInfiniteModeActive(game.world(), true);
  EXPECT_EQ(chosen(), EGameMode::Infinite);
  game.engine().scenes().loadSceneNow(SceneNames::Menu);
  EXPECT_EQ(chosen(), EGameMode::Infinite);
  Game::SetInfiniteModeActive(game.world(), false);
  EXPECT_EQ(chosen(), EGameMode::Classic);
}

// --- computer-driven wolves --------------------------------------------------

// The player's wolf as the scene's controller sees it: there, and on the flat
// stretch between territories when the test says so.
class StandInPlayer : public engine::Component, public FollowedWolf {
 public:
  bool bOnFlat = false;
  // Gives a move of zero, which is different from giving no move at all.
  std::optional<engine::Vector2> MoveSinceLastFrame() const override { return engine::Vector2{}; }
  bool bOnFlatChangingLevel() const override { return bOnFlat; }

 protected:
  // Registration is tied to the component's life, so unloading the scene leaves no followed wolf
  // behind.
  void onCreate() override { BecomeFollowed(world()); }
  void onDestroy() override { StopBeingFollowed(world()); }
};

// A computer-driven wolf that notes the slope it is sent to.
class SentWolf : public engine::Component, public OnSentOnBackgroundSlopeReceiver {
 public:
  // Null until the wolf is sent somewhere, so comparing it with the hills also shows that the call
  // came.
  engine::GameObject* slope = nullptr;
  void OnSentOnBackgroundSlope(engine::GameObject& sentOn) override { slope = &sentOn; }
};

// What a scene sending computer-driven wolves holds.
struct AIWolvesSetup {
  // The set-up is complete by default; a test switches off the part whose absence it checks.
  bool bWithTemplates = true;
  bool bWithPlayer = true;
  bool bWithHills = true;
};

// A game scene whose controller may send computer-driven wolves over its
// background hills, with the player's wolf and a mode that the test sets
// running.
struct SceneWithAIWolves {
  using Setup = AIWolvesSetup;

  GameFixture game;
  game_test::RecordingMode* mode = nullptr;
  StandInPlayer* player = nullptr;
  engine::GameObject* hills = nullptr;
  int made = 0;

  explicit SceneWithAIWolves(Setup setup = {}) {
    game.launch();
    // The builder runs when the scene is loaded and fills in the pointers above. It keeps this
    // object's address, so the fixture must not move, and its own copy of the set-up.
    game.engine().scenes().registerScene("AIWolves", [this, setup](engine::World& world) {
      Game::Definition definition;
      if (setup.bWithTemplates) {
        definition.aAIPrefab = {[this](engine::World& w) -> engine::GameObject& {
          // Counted in the factory, so made tells how many wolves were created, whatever became of
          // them afterwards.
          ++made;
          engine::GameObject& wolf = w.createObject("AIWolf");
          wolf.addComponent<SentWolf>();
          return wolf;
        }};
      }
      Game& controller = world.createObject("Game").addComponent<Game>(std::move(definition));
      if (setup.bWithHills) {
        hills = &world.createObject("PackHills");
        controller.BackgroundSlope(hills);
      }
      if (setup.bWithPlayer) player = &world.createObject("Player").addComponent<StandInPlayer>();
      mode = &world.createObject("Mode").addComponent<game_test::RecordingMode>();
    });
    game.engine().scenes().loadSceneNow("AIWolves");
    // Loading creates the components; this frame lets them start, so that the mode is current and
    // waiting when startRun calls it.
    game.runFrames(1);
  }

  // Both steps are needed: wolves are sent while the mode is Running and the game is not paused.
  void startRun() {
    mode->ReadyToStart();
    Game::Instance(game.world())->bGamePaused(false);
  }
};

TEST(AIWolves, one_is_sent_after_fifteen_to_twenty_five_seconds_with_none_on_screen) {
  SceneWithAIWolves scene;
  scene.startRun();
  scene.game.runSeconds(14.9);
  EXPECT_EQ(scene.made, 0);
  // 14.9 and 10.2 make 25.1 seconds, just past the longest wait of 25. A second wolf would need at
  // least 15 seconds after the first, so 30 at the earliest.
  scene.game.runSeconds(10.2);
  EXPECT_EQ(scene.made, 1);
  const engine::GameObject* wolf = scene.game.world().findObject("AIWolf");
  ASSERT_NE(wolf, nullptr);
  const float rightOfScreen = GameCamera::Singleton(scene.game.world())->BoundScreenMaxX();
  EXPECT_EQ(wolf->transform().position(), (engine::Vector3{rightOfScreen + 3, 0, 0}));
  EXPECT_EQ(wolf->getComponent<SentWolf>()->slope, scene.hills) << "sent onto the background hills";
}

TEST(AIWolves, a_wolf_on_screen_holds_back_the_next_one) {
  SceneWithAIWolves scene;
  scene.startRun();
  for (int second = 0; second < 60; ++second) {
    // The time a wolf was last seen is renewed each second, so the wait starts over sixty times
    // and is at most a second old.
    Game::Instance(scene.game.world())->TimeLastOnScreenAI(static_cast<float>(scene.game.engine().time().time()));
    scene.game.runSeconds(1);
  }
  EXPECT_EQ(scene.made, 0);
  // The last renewal was one second before the loop ended, so 26.1 seconds have passed since then,
  // more than the longest wait.
  scene.game.runSeconds(25.1);
  EXPECT_EQ(scene.made, 1);
}

TEST(AIWolves, none_is_sent_while_the_run_is_not_on) {
  struct Case {
    const char* name;
    bool bRunning;
    bool bPaused;
  };
  // Each row breaks one condition: in the first the game is not paused but the mode still waits,
  // in the second the mode runs but the game is paused.
  const Case cases[] = {{"waiting for the first touch", false, false}, {"game paused", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWithAIWolves scene;
    if (c.bRunning) scene.mode->ReadyToStart();
    Game::Instance(scene.game.world())->bGamePaused(c.bPaused);
    scene.game.runSeconds(60);
    EXPECT_EQ(scene.made, 0);
  }
}

TEST(AIWolves, none_is_sent_without_templates_hills_or_the_players_wolf) {
  struct Case {
    const char* name;
    SceneWithAIWolves::Setup setup;
  };
  const Case cases[] = {
      {"no templates", {.bWithTemplates = false, .bWithPlayer = true, .bWithHills = true}},
      {"no background hills", {.bWithTemplates = true, .bWithPlayer = true, .bWithHills = false}},
      {"no player's wolf", {.bWithTemplates = true, .bWithPlayer = false, .bWithHills = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWithAIWolves scene(c.setup);
    scene.startRun();
    scene.game.runSeconds(60);
    // Sixty seconds are more than twice the longest wait, so a wolf would be there if the missing
    // part were not needed.
    EXPECT_EQ(scene.game.world().findObject("AIWolf"), nullptr);
  }
}

TEST(AIWolves, none_is_sent_while_the_player_crosses_between_two_territories) {
  SceneWithAIWolves scene;
  scene.startRun();
  scene.player->bOnFlat = true;
  // The wait goes on while the player is on the flat stretch and just the sending is held back.
  // After 60 seconds it is long overdue, so one frame is enough, and the missed turns do not add
  // up to more than one wolf.
  scene.game.runSeconds(60);
  EXPECT_EQ(scene.made, 0);
  scene.player->bOnFlat = false;
  scene.game.runFrames(1);
  EXPECT_EQ(scene.made, 1) << "overdue once the stretch is crossed";
}

TEST(AIWolves, what_the_controller_draws_for_them_leaves_the_games_random_numbers_alone) {
  SceneWithAIWolves scene;
  scene.startRun();
  // The generator is copied, not referred to, so the copy stays at the state it had before the
  // wolves.
  const engine::Random before = scene.game.engine().random();
  scene.game.runSeconds(60);
  // Two waits take at most 50 of the 60 seconds. The check makes sure that waits were drawn at
  // all, without which equal numbers would prove nothing.
  ASSERT_GE(scene.made, 2);
  engine::Random after = scene.game.engine().random();
  engine::Random untouched = before;
  // The next number is drawn from two copies. They agree if the game's generator was not advanced
  // in between.
  EXPECT_EQ(after.nextBits(), untouched.nextBits());
}

}  // namespace
}  // namespace game
