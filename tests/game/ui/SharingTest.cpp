/*
 * Drives a timed run to a screen with a share button, presses it, and compares the address handed
 * to the browser with the run's own figures. SharedRun prepares territory and points, and its
 * browser callback stores addresses in opened instead of showing them. The tests then advance the
 * game until the score or pause screen is up, because pressShare looks the button up under that
 * screen's part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/WebBrowser.h"
#include "engine/ui/Button.h"
#include "game/flow/GameMode.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"
#include "game/ui/Twitter.h"
#include "game/ui/UIGame.h"

namespace {

// A timed run brought to the third territory with the given points; a
// browser that only writes down what it is asked to open.
struct SharedRun : game_test::RunScene {
  explicit SharedRun(int points) : RunScene(game::SceneNames::TimeRun) {
    mode()->ReadyToStart();
    game.runFrames(2);
    game::ShuttlePawn& pawn = *game::ShuttlePlayerController::Instance(game.world())->Pawn();
    while (pawn.Counts().NbLevels < 3) pawn.OnLevelChange();
    // AddScoreAndMultiply applies the multiplier, so the points are divided by it first. With a
    // multiplier of 2, 1234 goes in as 617 and comes out as 1234.
    game::ScoreManager& score = *game::ScoreManager::Singleton(game.world());
    score.NewScore();
    score.AddScoreAndMultiply(static_cast<float>(points) / score.ScoreMultiplier());
  }

  // Presses the share button under the named part of the screens.
  void pressShare(const char* part) {
    engine::GameObject* button = game.world().findObject(part)->findChild("BtnShare");
    // A failed assertion leaves only this helper. The callers' own check for one opened address
    // then stops the test.
    ASSERT_NE(button, nullptr) << part;
    button->getComponent<engine::Button>()->onClick().raise();
  }
  const engine::AnalyticsEvent* shareEvent() {
    for (const engine::AnalyticsEvent& event : game.analytics().keptEvents()) {
      if (event.name == "Btn_Classic_Twitter") return &event;
    }
    return nullptr;
  }

  std::vector<std::string> opened;
  // Declared after opened, so it is destroyed first and its callback cannot reach a vector that is
  // already gone.
  engine::WebBrowser browser{game.engine(), [this](const std::string& address) {
                               opened.push_back(address);
                               return 0;
                             }};
};

TEST(Sharing, a_timed_run_ending_in_territory_three_with_1234_points_shares_them_from_the_score_screen) {
  SharedRun run(1234);
  ASSERT_EQ(game::ScoreManager::Singleton(run.game.world())->Score(), 1234);
  run.mode()->GameOver();
  run.game.runSeconds(2.1);
  game::UIGame::Instance(run.game.world())->OnClickLevelUpNext();
  run.game.runSeconds(1.7);
  ASSERT_TRUE(game::UIGame::Instance(run.game.world())->IsShowingScore());

  run.pressShare("ScorePage");
  ASSERT_EQ(run.opened.size(), 1u);
  // The # is sent as %23, since a bare one would begin the address's fragment and cut the query
  // short.
  EXPECT_EQ(run.opened[0],
            "https://twitter.com/intent/tweet?text=I%20reached%20territory%203%20with%201234%20points.%20%23tundrel"
            "&lang=en");
  const engine::AnalyticsEvent* event = run.shareEvent();
  ASSERT_NE(event, nullptr);
  const engine::AnalyticsValues expected{{"Level", std::string("Level_3")}, {"Score", 1234}};
  EXPECT_EQ(event->values, expected);
}

TEST(Sharing, the_pause_of_a_timed_run_shares_the_score_so_far_never_a_missing_one) {
  SharedRun run(87);
  // The key stays down for one frame so that the game can see the press.
  run.input.setKeyDown(engine::Key::Escape, true);
  run.game.runFrames(1);
  run.input.setKeyDown(engine::Key::Escape, false);
  run.game.runSeconds(0.6);
  ASSERT_TRUE(game::UIGame::Instance(run.game.world())->IsPaused());
  run.pressShare("TabPanel_Score");
  ASSERT_EQ(run.opened.size(), 1u);
  EXPECT_NE(run.opened[0].find("?text=I%20reached%20territory%203%20with%2087%20points."), std::string::npos)
      << run.opened[0];
}

TEST(Sharing, the_text_is_the_runs_own_figures) {
  // ShareText returns plain text. The percent-encoding seen in the opened address is applied after
  // it.
  EXPECT_EQ(game::Twitter::ShareText({.Territory = 3, .Score = 1234}), "I reached territory 3 with 1234 points. #tundrel");
  EXPECT_EQ(game::Twitter::ShareText({.Territory = 10, .Score = 0}), "I reached territory 10 with 0 points. #tundrel");
}

}  // namespace
