/*
 * Plays a coached run on regular hills and checks the hints, the slowed time, the analytics events
 * and the stored record. Most tests build a CoachedRun, let the wolf go with Start, pose it at a
 * chosen x and read the coaching after the frame that follows. The order matters, because a hint
 * lingers and so depends on the poses before it. The last test ends the coaching by either of two
 * routes and follows it until its objects are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/tutorial/TutoTestSupport.h"
#include "game/ui/InterfaceKit.h"

namespace game {
namespace {

using tuto_test::CoachedRun;

// Counts exact matches among the events kept so far, so a test can tell once from twice; 0 when
// there are none.
int CountOf(const engine::Analytics& analytics, std::string_view name) {
  const auto& events = analytics.keptEvents();
  return static_cast<int>(std::count_if(events.begin(), events.end(), [name](const auto& e) { return e.name == name; }));
}

// Both lookups are dereferenced unchecked, so call this only while the hint's object and its image
// exist.
engine::Image& HintImage(CoachedRun& run) {
  return *run.game.world().findObject("HintImage")->getComponent<engine::Image>();
}

TEST(TutoInGameSlowMotion, is_slower_the_faster_the_wolf_between_35_and_60) {
  const TutoInGame coaching;
  struct Case {
    float speed;
    float factor;
  };
  // The factor falls in a straight line between the two speeds and is held level outside them:
  // 47.5 is halfway, so it gives (0.85 + 0.5) / 2 = 0.675, while 90 gives the same 0.5 as 60.
  const Case cases[] = {{0, 0.85f}, {35, 0.85f}, {47.5f, 0.675f}, {60, 0.5f}, {90, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(coaching.SpeedFactor(c.speed), c.factor, 1e-5) << "at " << c.speed;
}

TEST(TutoInGame, coaches_a_new_player_and_says_so_once) {
  CoachedRun run;
  ASSERT_NE(run.coaching(), nullptr);
  EXPECT_TRUE(run.game.world().findObject("TutoCanvas")->activeInHierarchy());
  EXPECT_EQ(CountOf(run.game.analytics(), engine::Analytics::kTutorialStart), 1);
  EXPECT_EQ(CountOf(run.game.analytics(), engine::Analytics::kTutorialComplete), 0);
}

TEST(TutoInGame, welcomes_a_first_run_as_such_and_a_coaching_asked_for_again_as_a_coached_run) {
  struct Case {
    const char* name;
    const char* record;
    const char* title;
  };
  // The second record has four classic runs started and the coaching switched on. The coaching
  // therefore comes up in both cases, and only the title differs.
  const Case cases[] = {
      {"a_new_player", game_test::kNewPlayer, "Your first run"},
      {"coached_again", R"({"Version":3,"Game":{"NbClassicModeStarted":4},"Tuto":{"bShowInGameTuto":true}})",
       "Coached run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoachedRun run(c.record);
    const engine::GameObject* title = run.game.world().findObject("WelcomePanel")->findChild("Title");
    EXPECT_EQ(title->getComponentInChildren<engine::Label>()->text(), c.title);
  }
}

TEST(TutoInGame, writes_its_hints_in_white_ringed_by_the_huds_dark_shadow_to_read_over_white_snow) {
  CoachedRun run;
  // The shared shadow is itself checked to be dark and nearly opaque first. Otherwise the labels
  // could match it below and still be unreadable.
  const engine::TextShadow& hud = InterfaceLook::kOverWorldShadow;
  // White text needs a nearly opaque dark shade around it to read on snow.
  EXPECT_LT(std::max({hud.color.r, hud.color.g, hud.color.b}), 0.2f);
  EXPECT_GE(hud.color.a, 0.9f);
  for (const char* name : {"PressText", "ReleaseText"}) {
    const engine::GameObject* text = run.game.world().findObject(name);
    ASSERT_NE(text, nullptr) << name;
    const engine::Label& label = *text->getComponent<engine::Label>();
    EXPECT_EQ(label.color(), engine::Color::white()) << name;
    ASSERT_TRUE(label.shadow()) << name;
    EXPECT_EQ(label.shadow()->color, hud.color) << name;
    EXPECT_EQ(label.shadow()->offset, hud.offset) << name;
    EXPECT_EQ(label.shadow()->softness, hud.softness) << name;
  }
}

TEST(TutoInGame, leaves_a_returning_players_run_alone) {
  CoachedRun run(game_test::kReturningPlayer);
  EXPECT_EQ(run.coaching(), nullptr);
  EXPECT_EQ(run.game.world().findObject("TutoCanvas"), nullptr);
  // Time is checked in play too, since slowing could otherwise begin only with the run.
  run.Start();
  run.game.runSeconds(1);
  EXPECT_FLOAT_EQ(run.timeScale(), 1);
  EXPECT_EQ(CountOf(run.game.analytics(), engine::Analytics::kTutorialStart), 0);
}

TEST(TutoInGame, asks_for_the_first_touch_and_waits_for_it_for_as_long_as_it_takes) {
  CoachedRun run;
  // Start is not called, so the wolf stays held. At rest it gets the factor for speed 0, the 0.85
  // expected below.
  run.game.runSeconds(20);
  ASSERT_NE(run.coaching(), nullptr);
  EXPECT_EQ(run.coaching()->ShownHint(), ETutoHint::Press);
  EXPECT_FLOAT_EQ(HintImage(run).color().a, 1) << "not faint: the player is not pressing";
  EXPECT_NE(run.game.world().findObject("WelcomePanel"), nullptr);
  EXPECT_NEAR(run.timeScale(), 0.85f, 1e-5);
  // Waiting does not use the coaching up: a player who quits now is still due for it.
  EXPECT_TRUE(run.IsStoredAsPending());
}

TEST(TutoInGame, fades_the_welcome_card_out_once_the_wolf_moves) {
  CoachedRun run;
  run.Start();
  run.game.runSeconds(0.5);
  const engine::GameObject* panel = run.game.world().findObject("WelcomePanel");
  ASSERT_NE(panel, nullptr);
  const float alpha = panel->getComponent<engine::OpacityGroup>()->alpha();
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  // This makes 1.1 s since the start. The card's object is gone by then, so it is looked up again
  // rather than read through the earlier pointer.
  run.game.runSeconds(0.6);
  EXPECT_EQ(run.game.world().findObject("WelcomePanel"), nullptr);
}

TEST(TutoInGame, says_press_on_a_descent_and_release_while_the_finger_holds_the_wolf_against_a_rise) {
  CoachedRun run;
  run.Start();
  // With hills every 60 m, x = 100 lies on the fall from 89 to 119, and x = 130 on the rise from
  // 119 to 149.
  run.StandAt(100, 0.5f);  // the fall of the second hill
  EXPECT_EQ(run.coaching()->ShownHint(), ETutoHint::Press);
  EXPECT_EQ(run.coaching()->Advice(), ECoachingAdvice::Hold);

  run.input.press({640, 500});
  run.game.runFrames(1);
  run.StandAt(130, 0.5f);  // the rise of the third
  EXPECT_EQ(run.coaching()->ShownHint(), ETutoHint::Release);
  EXPECT_FLOAT_EQ(HintImage(run).color().a, 1) << "at full strength while the finger holds";
  EXPECT_NEAR(run.timeScale(), 0.85f * 0.25f, 1e-4) << "still at rest: the slowest pace, and slower still";
  EXPECT_EQ(run.coaching()->Advice(), ECoachingAdvice::LetGo);

  run.input.release();
  run.game.runFrames(1);
  // Only two frames have passed since the finger lifted, far less than the release hint's minimum
  // of 1.5 s. The extra slowing follows the finger and not the hint, so the pace is back at 0.85
  // while the hint is still up.
  run.StandAt(130, 0.5f);
  EXPECT_EQ(run.coaching()->ShownHint(), ETutoHint::Release) << "the release hint lingers";
  EXPECT_FLOAT_EQ(HintImage(run).color().a, 0.25f) << "faint: the player does as it says";
  EXPECT_NEAR(run.timeScale(), 0.85f, 1e-4);
}

TEST(TutoInGame, keeps_a_press_hint_from_the_ground_up_for_half_a_second_in_the_air) {
  CoachedRun run;
  run.Start();
  // Beginning with no hint makes the press hint appear on the next pose. Its half second starts
  // there, and the 0.4 s in the air stay within it.
  run.StandAt(130, 0.5f);  // on a rise, not pressing: nothing to say
  ASSERT_EQ(run.coaching()->ShownHint(), ETutoHint::None);
  run.StandAt(100, 0.5f);  // on a descent: the press hint appears
  ASSERT_EQ(run.coaching()->ShownHint(), ETutoHint::Press);
  // High above the hills for 0.4 s of real time: too soon to predict the flight.
  for (int frame = 0; frame < 24; ++frame) run.StandAt(100, 60);
  // Each pose puts the wolf back at a height of 60 with no speed, so it cannot land between
  // frames.
  EXPECT_FALSE(run.pawn().bOnGround());
  EXPECT_EQ(run.coaching()->ShownHint(), ETutoHint::Press);
}

class CoachingEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(CoachingEnd, is_for_good_stored_at_once_and_brings_the_game_back_to_full_speed_over_ten_seconds) {
  CoachedRun run;
  run.Start();
  // The parameter is a C string; comparing it as std::string compares the characters, not the
  // addresses.
  if (std::string(GetParam()) == "the_first_flat_stretch") {
    run.controller().bOnFlatChangingLevel(true);
  } else {
    // The hills are taken in turn from 1, one counted jump on each, and the number needed comes
    // from the pawn's own definition.
    for (int hill = 1; hill <= run.pawn().GetDefinition().NbJumpBeforeFever; ++hill) run.Jump(hill);
    ASSERT_TRUE(run.pawn().bFeverActive());
  }
  run.game.runFrames(1);
  TutoInGame* coaching = run.coaching();
  ASSERT_NE(coaching, nullptr);
  EXPECT_TRUE(coaching->ShouldHideTuto());
  EXPECT_FALSE(run.IsStoredAsPending()) << run.game.recordOnDisk();
  EXPECT_TRUE(run.game.log().has(TutoInGame::kDoneLogLine));
  EXPECT_EQ(CountOf(run.game.analytics(), engine::Analytics::kTutorialComplete), 1);
  EXPECT_EQ(coaching->ShownHint(), ETutoHint::None);
  EXPECT_EQ(coaching->Advice(), ECoachingAdvice::None) << "the bot plays on its own";

  // The flat stretch is over, yet the coaching must go on ending and not start again.
  run.controller().bOnFlatChangingLevel(false);
  run.game.runSeconds(5);
  ASSERT_NE(run.coaching(), nullptr);
  // Five of the ten seconds give about 0.5; the margin allows for the frame run before.
  EXPECT_NEAR(run.coaching()->AlphaTutoTimeScale(), 0.5f, 0.02f);
  EXPECT_GT(run.timeScale(), 0.5f);
  EXPECT_LT(run.timeScale(), 1);
  EXPECT_EQ(CountOf(run.game.analytics(), engine::Analytics::kTutorialComplete), 1) << "once";

  // Now past ten seconds in all. The coaching is removed from the world, so the pointer taken
  // earlier must not be used and it is looked up again.
  run.game.runSeconds(5.1);
  EXPECT_EQ(run.coaching(), nullptr);
  EXPECT_EQ(run.game.world().findObject("TutoCanvas"), nullptr);
  EXPECT_FLOAT_EQ(run.timeScale(), 1);
}

// The parameter also becomes part of the test's name, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TutoInGame, CoachingEnd, ::testing::Values("the_first_flat_stretch", "the_first_fever"),
                         [](const auto& testCase) { return std::string("at_") + testCase.param; });

}  // namespace
}  // namespace game
