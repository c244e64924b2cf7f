/*
 * Compares the HUD's score and clock with the live run. ReadOut loads a run scene and looks up its
 * widgets once; each test then sets the time or adds score, lets frames pass and reads the labels
 * back. At least one frame has to run between the change and the check, as that is when the labels
 * catch up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/Game.h"
#include "game/modes/GMTimeRun.h"
#include "game/runner/ScoreManager.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

// The HUD's read-out in a run scene.
struct ReadOut : RunScene {
  explicit ReadOut(const char* scene) : RunScene(scene) {}
  // Built after the RunScene base and in this order, so the scene is loaded before root is sought,
  // and root is there before its children are.
  engine::GameObject& root = *game.world().findObject("GUIScore");
  engine::Label& score = *root.findChild("Score")->getComponent<engine::Label>();
  engine::Label& time = *root.findChild("TimeLeft")->getComponent<engine::Label>();
  engine::Image& timer = *root.findChild("TimerIcon")->getComponent<engine::Image>();
};

TEST(GUIScore, the_timed_run_shows_whole_seconds_left_halves_to_the_even_neighbour) {
  struct Case {
    float timeLeft;
    const char* shown;
  };
  // 59.5 goes up to 60 but 58.5 down to 58 and 0.5 down to 0; rounding halves upwards would show
  // 59 and 1.
  const Case cases[] = {{60, "60"}, {59.5f, "60"}, {58.5f, "58"}, {12.4f, "12"}, {0.5f, "0"}, {0, "0"}};
  ReadOut hud(SceneNames::TimeRun);
  auto& run = hud.modeAs<GMTimeRun>();
  ASSERT_EQ(run.eGameModeState(), EGameModeState::Waiting) << "the clock stands still";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeLeft);
    run.GameTimeLeft(c.timeLeft);
    hud.game.runFrames(1);
    EXPECT_EQ(hud.time.text(), c.shown);
  }
  EXPECT_TRUE(hud.time.gameObject().activeInHierarchy());
  EXPECT_TRUE(hud.timer.gameObject().activeInHierarchy());
}

TEST(GUIScore, the_clock_shows_0_while_it_runs_below_0_with_the_wolf_in_the_air) {
  ReadOut hud(SceneNames::TimeRun);
  auto& run = hud.modeAs<GMTimeRun>();
  run.ReadyToStart();
  Game::Instance()->bGamePaused(false);
  run.GameTimeLeft(0.2f);
  hud.keepPlayerInTheAir(60);
  // From 0.2 the clock has to lose more than 0.7, so the run went on well past zero.
  ASSERT_LT(run.GameTimeLeft(), -0.5f);
  ASSERT_EQ(run.eGameModeState(), EGameModeState::Running);
  EXPECT_EQ(hud.time.text(), "0");
}

TEST(GUIScore, shows_the_rounded_score_in_every_run) {
  for (const char* scene : {SceneNames::TimeRun, SceneNames::InfiniteRun}) {
    SCOPED_TRACE(scene);
    ReadOut hud(scene);
    ScoreManager::Singleton()->AddScoreAndMultiply(4.25f);
    hud.game.runFrames(1);
    EXPECT_EQ(hud.score.text(), std::to_string(ScoreManager::Singleton()->Score()));
    // Rules out a match of two zeros, which would pass without any score added.
    EXPECT_NE(hud.score.text(), "0");
  }
}

TEST(GUIScore, the_infinite_run_has_no_clock) {
  ReadOut hud(SceneNames::InfiniteRun);
  EXPECT_FALSE(hud.time.gameObject().activeInHierarchy());
  EXPECT_FALSE(hud.timer.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
