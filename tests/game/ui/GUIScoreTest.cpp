/*
 * Plays real run scenes and reads back the score and the clock from the interface, as label texts
 * and as rectangles on the canvas. ReadOut loads a scene and looks up the read-out's objects once;
 * a test then sets the time or adds points, lets a frame pass so that the labels follow, and
 * compares. The layout test turns objects and texts into rectangles of one canvas space, so that
 * they can be held against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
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
  // The RunScene base is built before these members, so the scene's objects already exist here.
  // The root comes first because the lookups below search beneath it.
  engine::GameObject& root = *game.world().findObject("GUIScore");
  engine::Label& score = *root.findChild("Score")->getComponent<engine::Label>();
  engine::Label& time = *root.findChild("TimeLeft")->getComponent<engine::Label>();
  engine::Image& timer = *root.findChild("TimerIcon")->getComponent<engine::Image>();
  engine::GameObject& scoreBacking = *root.findChild("ScoreBacking");
  engine::GameObject& timeBacking = *root.findChild("TimeBacking");

  static engine::Rect RectOf(const engine::GameObject& object) {
    return object.getComponent<engine::RectTransform>()->canvasRect();
  }
  // Where the label's text lies on the canvas.
  static engine::Rect TextOf(const engine::Label& label) {
    // The label's own box may be wider than its text, so the text is placed inside it: a text 80
    // wide in a box 200 wide at x 100 starts at 160 when centred and at 100 otherwise. Vertically
    // it is taken as centred in both cases.
    const engine::Rect box = RectOf(label.gameObject());
    const engine::Vector2 text = label.preferredSize();
    const bool bCentred = label.horizontalAlignment() == engine::HorizontalAlignment::Center;
    return {bCentred ? box.x + (box.width - text.x) / 2 : box.x, box.y + (box.height - text.y) / 2, text.x, text.y};
  }
  // Both ends of the text inside, and the text's line centred on it (its
  // line is taller than the figures' glyphs).
  static bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    // Only the middles are compared vertically: an outer middle at 40 and an inner one at 45
    // differ by 5 and pass, while 12 or more fails.
    const float middles = (outer.y + outer.height / 2) - (inner.y + inner.height / 2);
    return outer.x <= inner.x && inner.xMax() <= outer.xMax() && std::abs(middles) < 12;
  }
};

TEST(GUIScore, the_timed_run_shows_whole_seconds_left_halves_to_the_even_neighbour) {
  struct Case {
    float timeLeft;
    const char* shown;
  };
  // Two halves are needed to tell the rule apart: 59.5 goes up to 60 but 58.5 goes down to 58,
  // where rounding halves up would show 59.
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
  Game::Instance(hud.game.world())->bGamePaused(false);
  run.GameTimeLeft(0.2f);
  hud.keepPlayerInTheAir(60);
  // From 0.2 the clock must lose over 0.7 seconds to get here, and the mode must still be running,
  // or the text would not be that of a live clock below zero.
  ASSERT_LT(run.GameTimeLeft(), -0.5f);
  ASSERT_EQ(run.eGameModeState(), EGameModeState::Running);
  EXPECT_EQ(hud.time.text(), "0");
}

TEST(GUIScore, shows_the_rounded_score_in_every_run) {
  for (const char* scene : {SceneNames::TimeRun, SceneNames::InfiniteRun}) {
    SCOPED_TRACE(scene);
    ReadOut hud(scene);
    ScoreManager::Singleton(hud.game.world())->AddScoreAndMultiply(4.25f);
    hud.game.runFrames(1);
    // The expected text comes from the manager, so no multiplier has to be known here. The check
    // against "0" keeps the two from agreeing on a score that did not change.
    EXPECT_EQ(hud.score.text(), std::to_string(ScoreManager::Singleton(hud.game.world())->Score()));
    EXPECT_NE(hud.score.text(), "0");
  }
}

TEST(GUIScore, the_infinite_run_has_no_clock) {
  ReadOut hud(SceneNames::InfiniteRun);
  EXPECT_FALSE(hud.time.gameObject().activeInHierarchy());
  EXPECT_FALSE(hud.timer.gameObject().activeInHierarchy());
  EXPECT_FALSE(hud.timeBacking.activeInHierarchy());
}

TEST(GUIScore, a_dark_backing_under_each_read_out_holds_its_figures_however_many) {
  ReadOut hud(SceneNames::TimeRun);
  auto& run = hud.modeAs<GMTimeRun>();
  for (float points : {0.0f, 7.0f, 1234.0f, 987654.0f}) {
    SCOPED_TRACE(points);
    ScoreManager::Singleton(hud.game.world())->AddScoreAndMultiply(points);
    // The first two passes show one figure on the clock and the last two show three, so its
    // backing is tried at both lengths.
    run.GameTimeLeft(points > 100 ? 125 : 9);
    hud.game.runFrames(1);
    EXPECT_TRUE(ReadOut::Holds(ReadOut::RectOf(hud.scoreBacking), ReadOut::TextOf(hud.score)));
    EXPECT_TRUE(ReadOut::Holds(ReadOut::RectOf(hud.timeBacking), ReadOut::TextOf(hud.time)));
    EXPECT_TRUE(ReadOut::Holds(ReadOut::RectOf(hud.timeBacking), ReadOut::RectOf(hud.timer.gameObject())));
    EXPECT_LT(ReadOut::RectOf(hud.scoreBacking).width, ReadOut::TextOf(hud.score).width + 120) << "no longer than its figures";
  }
  // Drawn first, under the figures.
  const auto& children = hud.root.children();
  // Gives a position in the root's list of children, so that comparing two positions compares
  // their order as siblings.
  const auto at = [&children](const engine::GameObject* object) { return std::find(children.begin(), children.end(), object); };
  EXPECT_LT(at(&hud.scoreBacking), at(&hud.score.gameObject()));
  EXPECT_LT(at(&hud.timeBacking), at(&hud.timer.gameObject()));
}

}  // namespace
}  // namespace game
