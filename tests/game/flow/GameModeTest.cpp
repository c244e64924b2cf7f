/*
 * Checks the states of a game mode, the hooks called on the way between them, and how the manager
 * makes one mode current at a time. LoneMode drives a mode by hand in a game that was not
 * launched; ModeInPlay adds one to a launched game, where the manager takes it up at its first
 * frame. RecordingMode lists the hooks in the order they ran, and most checks compare that list
 * with an expected one. Tests clear the list after the set-up, so that it holds just the step
 * under test.
 */
#include <gtest/gtest.h>

#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"

namespace game {
namespace {

using game_test::GameFixture;
using game_test::RecordingMode;
using Hooks = std::vector<std::string>;

// A mode on its own, driven by hand: no manager registers it.
struct LoneMode {
  // The game comes first because the mode is created in its world.
  GameFixture game;
  RecordingMode& mode = game.world().createObject("Mode").addComponent<RecordingMode>();

  // Goes through the ordinary setter, so the hooks of this move do run; they are then erased and a
  // test sees its own move alone.
  void putIn(EGameModeState state) {
    mode.eGameModeState(state);
    mode.hooks.clear();
  }
};

// None has no hooks of its own, so entering or leaving it calls just the other state's half.
// Setting the state already held calls nothing, and a state may be skipped, as from Waiting
// straight to Over.
TEST(GameModeStates, each_transition_ends_the_state_left_then_starts_the_state_entered) {
  struct Case {
    EGameModeState from, to;
    Hooks hooks;
  };
  const Case cases[] = {
      {EGameModeState::None, EGameModeState::Waiting, {"OnWaitingStart"}},
      {EGameModeState::Waiting, EGameModeState::Running, {"OnWaitingEnd", "OnRunningStart"}},
      {EGameModeState::Running, EGameModeState::Over, {"OnRunningEnd", "OnOverStart"}},
      {EGameModeState::Over, EGameModeState::None, {"OnOverEnd"}},
      {EGameModeState::Waiting, EGameModeState::Over, {"OnWaitingEnd", "OnOverStart"}},
      {EGameModeState::Waiting, EGameModeState::Waiting, {}},
      {EGameModeState::Running, EGameModeState::Running, {}},
      {EGameModeState::None, EGameModeState::None, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeStateName(c.from)) + " -> " + GameModeStateName(c.to));
    LoneMode lone;
    lone.putIn(c.from);
    lone.mode.eGameModeState(c.to);
    EXPECT_EQ(lone.mode.eGameModeState(), c.to);
    EXPECT_EQ(lone.mode.hooks, c.hooks);
  }
}

// ReadyToStart acts from Waiting alone; in the other three states it leaves the mode as it was.
TEST(GameModeStates, the_named_moves_go_to_their_states) {
  struct Case {
    const char* move;
    void (GameMode::*call)();
    EGameModeState from, to;
  };
  const Case cases[] = {
      {"ReadyToStart while waiting", &GameMode::ReadyToStart, EGameModeState::Waiting, EGameModeState::Running},
      {"ReadyToStart while not current", &GameMode::ReadyToStart, EGameModeState::None, EGameModeState::None},
      {"ReadyToStart while running", &GameMode::ReadyToStart, EGameModeState::Running, EGameModeState::Running},
      {"ReadyToStart when over", &GameMode::ReadyToStart, EGameModeState::Over, EGameModeState::Over},
      {"GameOver while running", &GameMode::GameOver, EGameModeState::Running, EGameModeState::Over},
      {"OnGameStart", &GameMode::OnGameStart, EGameModeState::None, EGameModeState::Waiting},
      {"OnGameEnd", &GameMode::OnGameEnd, EGameModeState::Running, EGameModeState::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    LoneMode lone;
    lone.putIn(c.from);
    (lone.mode.*c.call)();
    EXPECT_EQ(lone.mode.eGameModeState(), c.to);
    // Equal states at both ends could also mean that the mode left its state and came back. An
    // empty hook list rules that out.
    if (c.from == c.to) {
      EXPECT_TRUE(lone.mode.hooks.empty());
    }
  }
}

TEST(GameModeStates, a_start_hook_may_ask_for_the_next_transition_at_once) {
  LoneMode lone;
  lone.putIn(EGameModeState::Waiting);
  // GameOver is called while the move to Running is still inside its start hook. The state must
  // already be Running by then, or OnRunningEnd would not follow, and the outer move must not
  // write Running again after the hook returns.
  lone.mode.onHook = [](RecordingMode& mode, const std::string& hook) {
    if (hook == "OnRunningStart") mode.GameOver();
  };
  lone.mode.ReadyToStart();
  EXPECT_EQ(lone.mode.eGameModeState(), EGameModeState::Over);
  EXPECT_EQ(lone.mode.hooks, (Hooks{"OnWaitingEnd", "OnRunningStart", "OnRunningEnd", "OnOverStart"}));
}

TEST(GameModeStates, the_per_frame_step_calls_the_update_hook_of_the_current_state) {
  struct Case {
    EGameModeState state;
    Hooks hooks;
  };
  const Case cases[] = {
      {EGameModeState::None, {}},
      {EGameModeState::Waiting, {"OnWaitingUpdate"}},
      {EGameModeState::Running, {"OnRunningUpdate"}},
      {EGameModeState::Over, {"OnOverUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GameModeStateName(c.state));
    LoneMode lone;
    lone.putIn(c.state);
    // The step is called directly, with no frame run, so exactly one update hook is expected.
    lone.mode.OnGameUpdate();
    EXPECT_EQ(lone.mode.hooks, c.hooks);
  }
}

TEST(GameModeStates, a_mode_without_a_manager_stays_out_of_play) {
  LoneMode lone;
  // Three frames give the mode time to start and update. With no manager to make it current it
  // stays in None, where the step has no hook to call.
  lone.game.runFrames(3);
  EXPECT_EQ(lone.mode.eGameModeState(), EGameModeState::None);
  EXPECT_TRUE(lone.mode.hooks.empty());
}

// --- a mode in a launched game -------------------------------------------------

// The first game scene of a launch, with a recording mode added to it.
struct ModeInPlay {
  GameFixture game;
  RecordingMode* mode = nullptr;

  ModeInPlay() {
    // The timed run without its coaching, which would slow the clock.
    game.storeRecord(R"({"Version":3,"Tuto":{"bShowInGameTuto":false}})");
    // The record must be stored by now, since the launch reads it.
    game.launch();
    mode = &game.world().createObject("Mode").addComponent<RecordingMode>();
    // The mode starts in this frame, and at its start it becomes the current one.
    game.runFrames(1);
  }
};

TEST(GameModeInPlay, a_mode_becomes_current_and_waits_as_soon_as_it_starts) {
  ModeInPlay play;
  EXPECT_EQ(GameModeManager::Singleton(play.game.world())->CurrentGameMode(), play.mode);
  EXPECT_EQ(play.mode->eGameModeState(), EGameModeState::Waiting);
  // Both hooks come from the single frame run by the fixture: the mode enters Waiting and is
  // updated in the same frame.
  EXPECT_EQ(play.mode->hooks.front(), "OnWaitingStart");
  EXPECT_EQ(play.mode->hooks.back(), "OnWaitingUpdate");
}

TEST(GameModeInPlay, making_the_current_mode_current_again_changes_nothing) {
  ModeInPlay play;
  // The mode is moved on to Running first, because starting it afresh would put it back to Waiting
  // and so be noticed.
  play.mode->ReadyToStart();
  play.mode->hooks.clear();
  GameModeManager::Singleton(play.game.world())->CurrentGameMode(play.mode);
  EXPECT_EQ(play.mode->eGameModeState(), EGameModeState::Running);
  EXPECT_TRUE(play.mode->hooks.empty());
}

TEST(GameModeInPlay, a_second_mode_takes_over_and_the_first_leaves_play) {
  ModeInPlay play;
  RecordingMode& second = play.game.world().createObject("Second").addComponent<RecordingMode>();
  play.mode->hooks.clear();
  // The second mode starts in this frame and replaces the first. The first one's list holds
  // OnWaitingEnd alone, so it got no update in the frame in which it left play.
  play.game.runFrames(1);

  EXPECT_EQ(GameModeManager::Singleton(play.game.world())->CurrentGameMode(), &second);
  EXPECT_EQ(play.mode->eGameModeState(), EGameModeState::None);
  EXPECT_EQ(play.mode->hooks, Hooks{"OnWaitingEnd"});
  EXPECT_EQ(second.eGameModeState(), EGameModeState::Waiting);
}

TEST(GameModeInPlay, the_mode_of_an_unloaded_scene_counts_as_none) {
  ModeInPlay play;
  play.game.engine().scenes().loadSceneNow(SceneNames::Menu);
  // No frame is run after the load: the manager must answer null at once instead of giving the
  // address of a destroyed mode. The next mode then takes over as if there had been none before.
  EXPECT_EQ(GameModeManager::Singleton(play.game.world())->CurrentGameMode(), nullptr);

  RecordingMode& next = play.game.world().createObject("Next").addComponent<RecordingMode>();
  play.game.runFrames(1);
  EXPECT_EQ(GameModeManager::Singleton(play.game.world())->CurrentGameMode(), &next);
  EXPECT_EQ(next.eGameModeState(), EGameModeState::Waiting);
}

TEST(GameModeInPlay, total_game_time_counts_the_running_time_while_the_game_is_not_paused) {
  ModeInPlay play;
  play.game.runSeconds(2);
  // Time spent in Waiting does not count, however long it is.
  EXPECT_EQ(play.mode->TotalGameTime(), 0);

  play.mode->ReadyToStart();
  // A mode that is Running still counts no time while the game is paused, so both are set before
  // the clock is read.
  Game::Instance(play.game.world())->bGamePaused(false);
  play.game.runSeconds(1);
  EXPECT_NEAR(play.mode->TotalGameTime(), 1, 1e-4);

  Game::Instance(play.game.world())->bGamePaused(true);
  play.game.runSeconds(3);
  EXPECT_NEAR(play.mode->TotalGameTime(), 1, 1e-4);

  Game::Instance(play.game.world())->bGamePaused(false);
  // Game time is counted, not real time: one second at half speed adds 0.5 to the 1 already there,
  // which makes 1.5.
  play.game.engine().time().setTimeScale(0.5f);
  play.game.runSeconds(1);
  EXPECT_NEAR(play.mode->TotalGameTime(), 1.5, 1e-4);
}

TEST(GameModeInPlay, a_new_run_starts_its_clock_from_zero) {
  ModeInPlay play;
  play.mode->ReadyToStart();
  Game::Instance(play.game.world())->bGamePaused(false);
  play.game.runSeconds(1);
  // A run that is under way is sent back to Waiting and started again. No frame runs before the
  // clock is read, so it can be compared with exactly zero.
  play.mode->OnGameStart();
  play.mode->ReadyToStart();
  EXPECT_EQ(play.mode->TotalGameTime(), 0);
}

}  // namespace
}  // namespace game
