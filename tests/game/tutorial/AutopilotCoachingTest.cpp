/*
 * Lets the bot play whole launches and checks that it gets through the tutorial scene and through
 * a new player's coached run. BotLaunch prepares the saved record and the bot before launching,
 * then runs the game in steps of a second until a condition holds. The tests then look for the log
 * line of success and for the changed flag in the record on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/Autopilot.h"
#include "game/support/GameFixture.h"
#include "game/support/RunScene.h"
#include "game/tutorial/TutoInGame.h"
#include "game/tutorial/UIWorldTuto.h"

namespace game {
namespace {

// A launch played by the bot from its first frame, as `--autopilot` plays it.
class BotLaunch {
 public:
  // The members are already built when this body runs, so input, physics and tweens exist before
  // launch. The record and the bot must also come first, or the opening frames would run without
  // them.
  explicit BotLaunch(const char* record, const char* scene = "") {
    game.storeRecord(record);
    Autopilot::Attach(game.world());
    game.launch(scene);
  }

  // Plays on, a second at a time, until done() or the time is up.
  template <class Done>
  void PlayUntil(Done done, int seconds) {
    // The condition is tested only between whole seconds, so it must be one that lasts. Running
    // out of time is not reported here, so each test checks its condition again afterwards.
    for (int second = 0; second < seconds && !done(); ++second) game.runSeconds(1);
  }

  game_test::GameFixture game;
  engine::InputSystem input{game.engine()};
  engine::PhysicsSystem physics{game.engine()};
  engine::TweenSystem tweens{game.engine()};
};

TEST(AutopilotCoaching, plays_the_tutorial_scene_to_its_success_and_on_into_the_timed_run) {
  BotLaunch launch(R"({"Version":3,"Tuto":{"bNeedTuto":true,"bShowInGameTuto":false}})", SceneNames::Tutorial);
  launch.PlayUntil([&] { return launch.game.activeScene() == SceneNames::TimeRun; }, 120);
  EXPECT_TRUE(launch.game.log().has(UIWorldTuto::kSuccessLogLine));
  EXPECT_EQ(launch.game.activeScene(), SceneNames::TimeRun);
  EXPECT_NE(launch.game.recordOnDisk().find(R"("bNeedTuto":false)"), std::string::npos);
}

TEST(AutopilotCoaching, plays_a_new_players_coached_run_until_the_coaching_ends) {
  BotLaunch launch(game_test::kNewPlayer);
  ASSERT_EQ(launch.game.activeScene(), SceneNames::TimeRun);
  launch.PlayUntil([&] { return launch.game.log().has(TutoInGame::kDoneLogLine); }, 120);
  EXPECT_TRUE(launch.game.log().has(TutoInGame::kDoneLogLine));
  EXPECT_NE(launch.game.recordOnDisk().find(R"("bShowInGameTuto":false)"), std::string::npos);
}

}  // namespace
}  // namespace game
