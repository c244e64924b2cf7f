/*
 * Drives the run and menu scenes the way a player would, with keys, button handlers and passing
 * time, and checks which pages show, what they say and where the focus lies. ScreenScene supplies
 * the scene, its input and lookups by name; RunEnd builds on it to bring a timed run to its end
 * and measure time from there. Pages open and close over time, so a test lets frames or seconds
 * pass between an action and its check. Several tests also follow the effects beyond the
 * interface: the saved record, the analytics events and the scene that is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/BlurBehind.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/Autopilot.h"
#include "game/app/App.h"
#include "game/app/GameAddresses.h"
#include "game/app/GameSettings.h"
#include "game/audio/GameMusic.h"
#include "game/flow/GameModeManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"
#include "game/support/GameFixture.h"
#include "game/support/RunScene.h"
#include "game/support/ScreenScene.h"
#include "game/tutorial/TutoHelpBtn.h"
#include "game/tutorial/UIBtnResetTuto.h"
#include "game/ui/GUIResetBtn.h"
#include "game/ui/GUIRunButtons.h"
#include "game/ui/GUIGoalsCardOfRun.h"
#include "game/ui/GUIRunSummary.h"
#include "game/ui/GUISettingToggle.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIMenu.h"

namespace {

using game::UIGame;
using game_test::ScreenScene;
using game_test::WaitForMenu;
using game_test::OpenSettings;
using game_test::ReachTheEndOfARun;

// Looks for an exact name among the events kept so far. It tells that the event was sent at least
// once, not how often or in what order.
bool HasEvent(const engine::Analytics& analytics, const std::string& name) {
  for (const engine::AnalyticsEvent& event : analytics.keptEvents()) {
    if (event.name == name) return true;
  }
  return false;
}

// Two goals of the first level done, the third ("Collect 20 stars") to do.
constexpr const char* kTwoGoalsDone =
    R"({"Version":3,"Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":0,"bUnlocked":true},)"
    R"({"Achievement":1,"bUnlocked":true},{"Achievement":2,"bUnlocked":false}]},"Tuto":{"bShowInGameTuto":false}})";

TEST(TimedRunScreens, escape_pauses_on_the_score_tab_and_the_keyboard_resumes) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(1);
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.6);
  EXPECT_TRUE(scene.screens().IsPaused());
  EXPECT_TRUE(scene.isShown("PausePage"));
  EXPECT_TRUE(scene.isShown("TabPanel_Score"));
  // The screens' state and the game's own pause flag are read separately, so the page cannot open
  // over a run that goes on, nor close and leave the game paused.
  EXPECT_TRUE(game::Game::Instance(scene.game.world())->bGamePaused());
  scene.key(engine::Key::Return);  // the focus came with the page, on the resume pill
  scene.game.runSeconds(0.6);
  EXPECT_TRUE(scene.screens().IsPlaying());
  EXPECT_FALSE(scene.isShown("PausePage"));
  EXPECT_FALSE(game::Game::Instance(scene.game.world())->bGamePaused());
  EXPECT_FALSE(scene.interfaceInput.isFocusShown()) << "the run's HUD takes no focus";
}

TEST(TimedRunScreens, while_the_run_is_played_the_arrows_leave_the_hud_alone_and_enter_presses_the_wolf) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(1);
  scene.key(engine::Key::Down);
  scene.key(engine::Key::Right);
  EXPECT_FALSE(scene.interfaceInput.isFocusShown());
  for (engine::Key press : {engine::Key::Return, engine::Key::Space}) {
    // The key is held over one frame so that the press can be read while it is down. The wait
    // after the release gives a page opened by mistake the time to show before the checks at the
    // end.
    scene.input.setKeyDown(press, true);
    scene.game.runFrames(1);
    EXPECT_TRUE(scene.input.isPressed()) << "the wolf is pressed";
    scene.input.setKeyDown(press, false);
    scene.game.runSeconds(0.6);
  }
  EXPECT_TRUE(scene.screens().IsPlaying());
  EXPECT_FALSE(scene.isShown("PausePage")) << "neither help nor the pause opened";
}

TEST(TimedRunScreens, h_hides_the_interface_while_the_run_is_played_but_never_a_page_that_waits_for_an_answer) {
  ScreenScene scene(game::SceneNames::TimeRun, kTwoGoalsDone);
  const engine::Canvas& canvas = *engine::Canvas::of(scene.screens().gameObject());
  // The timer and the score, on a canvas of their own, go and come with the rest.
  const engine::Canvas& readOuts = *engine::Canvas::of(*scene.game.world().findObject("GUIScore"));
  // Each call also checks that both canvases agree, so every step below covers the read-outs as
  // well as the screens.
  const auto shown = [&] {
    EXPECT_EQ(readOuts.enabled(), canvas.enabled());
    return canvas.enabled();
  };
  scene.game.runSeconds(1);
  scene.key(engine::Key::H);
  EXPECT_FALSE(shown());
  // The interface is hidden at this point, so the pause has to bring it back by itself; otherwise
  // the player would face an invisible page.
  scene.key(engine::Key::Escape);
  EXPECT_TRUE(shown()) << "the pause page shows";
  scene.key(engine::Key::H);
  EXPECT_TRUE(shown()) << "H leaves a page alone";
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.6);
  scene.key(engine::Key::H);
  EXPECT_FALSE(shown());
  scene.key(engine::Key::H);
  EXPECT_TRUE(shown()) << "a second H brings it back";
  scene.key(engine::Key::H);
  // The run ends with the interface hidden again, which is the second way a page that needs an
  // answer can come up.
  scene.mode()->GameOver();
  scene.game.runFrames(2);
  EXPECT_TRUE(shown()) << "the end of the run shows";
}

TEST(TimedRunScreens, losing_the_windows_focus_pauses_and_the_help_button_opens_help) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(1);
  scene.game.engine().sendApplicationFocus(false);
  scene.game.runFrames(2);
  EXPECT_TRUE(scene.screens().IsPaused());
  scene.screens().OnClickResume();
  scene.game.runFrames(2);
  // Help is opened from a run that is being played, after a resume, so the tab shown must come
  // from this call and not from the score tab of the earlier pause.
  scene.screens().OnClickHelp();
  scene.game.runSeconds(0.6);
  EXPECT_TRUE(scene.isShown("TabPanel_Help"));
  EXPECT_FALSE(scene.isShown("TabPanel_Score"));
  // The goals card went with the first pause, and does not come back.
  EXPECT_FALSE(scene.isShown("PanelGoals"));
}

// The end of a run, counted from the moment the mode is over: a run of three
// seconds, in which the stars of the last goal are picked when asked.
struct RunEnd : ScreenScene {
  // The record starts with two of the level's three goals done, so the flag alone decides whether
  // this run completes the level. The stars must be counted before GameOver, which starts the
  // sequence the tests measure.
  explicit RunEnd(bool bLastGoalDone) : ScreenScene(game::SceneNames::TimeRun, kTwoGoalsDone) {
    mode()->ReadyToStart();
    game.runSeconds(3);
    if (bLastGoalDone) {
      for (int star = 0; star < 20; ++star) {
        game::GameAchievementManager::Instance(game.world())->Unlock(game::EGameAchievement::Collect20Stars);
      }
    }
    mode()->GameOver();
  }
  // Takes a time measured from the end of the run and plays only what is left of it: after
  // until(1.95), until(2.05) runs 0.1 seconds. Times must therefore rise from call to call. Frames
  // run directly on the game are not counted in elapsed.
  void until(double secondsFromEnd) {
    game.runSeconds(secondsFromEnd - elapsed);
    elapsed = secondsFromEnd;
  }
  double elapsed = 0;
};

TEST(TimedRunScreens, without_a_level_up_the_result_shows_at_two_seconds) {
  RunEnd end(false);
  // The screens are in this state after every end of a run tried here, with or without a level
  // gained; bLeveledUp tells the two apart.
  EXPECT_TRUE(end.screens().IsLevelingUp());
  // The two times lie 0.05 seconds either side of the two-second mark, so the page may come
  // neither early nor late by more than that.
  end.until(1.95);
  EXPECT_FALSE(end.isShown("ResultPage"));
  end.until(2.05);
  EXPECT_TRUE(end.isShown("ResultPage"));
  EXPECT_TRUE(end.isShown("GoalsAfter"));
  EXPECT_FALSE(end.isShown("GoalsBefore"));
  EXPECT_FALSE(end.screens().bLeveledUp());
}

TEST(TimedRunScreens, a_level_up_shows_the_goals_before_at_two_seconds_and_after_at_four_and_three_quarters) {
  RunEnd end(true);
  end.until(1.95);
  EXPECT_FALSE(end.isShown("GoalsBefore"));
  end.until(2.05);
  EXPECT_TRUE(end.isShown("GoalsBefore"));
  EXPECT_TRUE(end.screens().bLeveledUp());
  // 4.7 and 4.8 enclose the mark at 4.75 seconds. The next button is checked along with the new
  // goals, because the player should not be able to move on before they show.
  end.until(4.7);
  EXPECT_FALSE(end.isShown("GoalsAfter"));
  EXPECT_FALSE(end.isShown("Next"));
  end.until(4.8);
  EXPECT_TRUE(end.isShown("GoalsAfter"));
  EXPECT_TRUE(end.isShown("Next"));
  end.until(5.3);
  EXPECT_FALSE(end.isShown("GoalsBefore"));  // hidden from 4.0 s over half a second
  // The record began on the first level, so finishing its third goal moves the player up by
  // exactly one.
  EXPECT_EQ(game::GameAchievementManager::Instance(end.game.world())->GetLevel(), 2);
}

TEST(TimedRunScreens, the_world_stays_blurred_from_the_level_up_card_through_the_score_screen) {
  RunEnd end(true);
  end.until(2.05);
  // Looked up once and kept, so the same blur is watched from one page to the next.
  const auto* blur = end.game.world().findComponent<engine::BlurBehind>();
  ASSERT_NE(blur, nullptr);
  EXPECT_TRUE(blur->isOn()) << "the level-up card blurs the world";
  end.until(4.8);
  end.screens().OnClickLevelUpNext();
  // Every frame is counted instead of looking once at the end, since a gap of a single frame
  // between the two pages would show as a flash of the sharp world.
  int framesSharp = 0;
  for (int frame = 0; frame < 120; ++frame) {  // two seconds: the card goes, the score screen comes
    end.game.runFrames(1);
    if (!blur->isOn()) ++framesSharp;
  }
  EXPECT_EQ(framesSharp, 0);
  EXPECT_TRUE(end.isShown("ScorePage"));
  EXPECT_FALSE(end.isShown("ResultPage"));
}

TEST(TimedRunScreens, the_end_saves_the_best_score_and_its_text_says_whether_it_is_new) {
  struct Case {
    const char* name;
    int score, best;
    const char* ending;
  };
  // A tie reads as a new best: 20 against 20 gives the same ending as 30 against 20, and only a
  // lower score names the old best.
  const Case cases[] = {{"below the best", 10, 20, "Run/BestScore: 20"},
                        {"equal to the best", 20, 20, "Run/NewBestScore"},
                        {"above the best", 30, 20, "Run/NewBestScore"}};
  engine::Engine untranslated;  // no texts: each term reads as its key
  // The end text and the score screen's best line are made by different functions, so both are
  // held to the same ending for each case.
  for (const Case& c : cases) {
    const std::string text = UIGame::GameOverScoreText(untranslated.world(), 3, c.score, c.best);
    EXPECT_TRUE(text.ends_with(c.ending)) << c.name << ": " << text;
    EXPECT_NE(text.find("Run/Territory 3"), std::string::npos) << c.name;
    EXPECT_EQ(game::GUIRunSummary::BestLine(untranslated.world(), {.Score = c.score, .BestScore = c.best}), c.ending)
        << c.name << ", on the score screen";
  }
  RunEnd end(false);
  end.until(0.1);
  // The starting record holds no best score, so whatever this run made must become the best. It is
  // checked in memory and then in the file on disk, as the two could differ if the save did not
  // happen.
  const int last = game::ScoreManager::Singleton(end.game.world())->LastScore();
  EXPECT_GT(last, 0);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(end.game.world()), last);
  EXPECT_NE(end.game.recordOnDisk().find("\"BestScore\":" + std::to_string(last)), std::string::npos);
  EXPECT_TRUE(HasEvent(end.game.analytics(), "On_Classic_GameOver"));
}

TEST(TimedRunScreens, the_score_screen_sums_the_run_up_under_a_play_again_pill) {
  RunEnd end(false);
  end.until(2.1);
  // The result page has been up since the two-second mark, so its next button can be used here.
  // The time up to 3.8 lets that page leave and the score screen come in.
  end.screens().OnClickLevelUpNext();
  end.until(3.8);
  EXPECT_TRUE(end.screens().IsShowingScore());
  EXPECT_TRUE(end.isShown("ScorePage"));
  EXPECT_FALSE(end.isShown("ResultPage")) << "the level-up card is not shown again";
  EXPECT_FALSE(end.isShown("GoalsAfter"));
  // The figures are read from the world and compared with the labels, so the test needs no fixed
  // numbers from the simulated run. The distance above 0 shows that the figures were filled in.
  const game::GUIRunSummary::Figures run = game::GUIRunSummary::FiguresOfTheRun(end.game.world());
  EXPECT_GT(run.DistanceMetres, 0);
  EXPECT_EQ(end.textOf("Territory"), "Territory " + std::to_string(run.Territory));
  // The label's text holds its size tag, so the tag is part of what is searched for.
  EXPECT_NE(end.textOf("Points").find(std::to_string(run.Score) + "<size=40%> points"), std::string::npos);
  EXPECT_EQ(end.textOf("Best"), "New best score!") << "the first run's score is the best";
  EXPECT_TRUE(end.isShown("Trophy"));
  EXPECT_EQ(end.textOf("Figure_IconWolfHead"), std::to_string(run.DistanceMetres));
  EXPECT_EQ(end.textOf("Figure_UI_Star"), std::to_string(run.Stars));
  EXPECT_EQ(end.textOf("Figure_IconUp"), std::to_string(run.Jumps));
  EXPECT_EQ(end.textOf("Figure_IconFever"), std::to_string(run.Fevers));
  // Searched beneath the score page, so a restart button on another page cannot stand in for it.
  const engine::GameObject* again = end.game.world().findObject("ScorePage")->findChild("BtnRestart");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->getComponent<game::GUIPauseRestartBtn>(), nullptr);
  EXPECT_EQ(again->getComponentInChildren<engine::Label>()->text(), "Play again");
}

TEST(TimedRunScreens, without_a_new_best_the_best_line_takes_the_trophys_place_and_the_card_closes_up) {
  RunEnd end(false);
  end.until(2.1);
  end.screens().OnClickLevelUpNext();
  end.until(3.8);
  engine::GameObject& card = *end.game.world().findObject("SummaryCard");
  auto& summary = *card.getComponent<game::GUIRunSummary>();
  // Asks the layout anew at each call, so the same helper gives the places before and after the
  // card changes.
  const auto rectOf = [&end](const char* name) {
    return end.game.world().findObject(name)->getComponent<engine::RectTransform>()->canvasRect();
  };
  const engine::Rect cardWithTrophy = rectOf("SummaryCard");
  const engine::Rect trophy = rectOf("Trophy");
  const engine::Rect bestWithTrophy = rectOf("Best");
  EXPECT_LE(bestWithTrophy.yMax(), trophy.y) << "the new best's line stands under its trophy";
  // Measured from the card's bottom edge, since the card shrinks from below: its foot moves up,
  // and the figures must keep their distance from it.
  const float figuresOverFoot = rectOf("Figure_IconWolfHead").y - cardWithTrophy.y;
  EXPECT_GE(rectOf("RankLine").y, rectOf("Figure_IconWolfHead").yMax()) << "today's rank stands clear of the figures";

  summary.Show({.Score = 10, .BestScore = 20});
  EXPECT_FALSE(end.isShown("Trophy"));
  const engine::Rect cardWithout = rectOf("SummaryCard");
  const engine::Rect bestWithout = rectOf("Best");
  // With a trophy 100 high, a best line whose top was at 300 must now have it at 400, and a card
  // 600 high must become 500 high with its top in the same place.
  EXPECT_FLOAT_EQ(bestWithout.yMax(), bestWithTrophy.yMax() + trophy.height) << "the best line moved up into the trophy's place";
  EXPECT_FLOAT_EQ(cardWithout.yMax(), cardWithTrophy.yMax()) << "the card's top stays";
  EXPECT_FLOAT_EQ(cardWithout.height, cardWithTrophy.height - trophy.height);
  EXPECT_FLOAT_EQ(rectOf("Figure_IconWolfHead").y - cardWithout.y, figuresOverFoot) << "the figures follow the foot";
  EXPECT_GE(rectOf("RankLine").y, rectOf("Figure_IconWolfHead").yMax()) << "today's rank stays clear of the figures";

  // Showing a new best again must restore the first layout exactly; a card that shrank a little at
  // each run would fail here.
  summary.Show({.Score = 30, .BestScore = 30});  // the next run's new best brings the room back
  EXPECT_TRUE(end.isShown("Trophy"));
  EXPECT_FLOAT_EQ(rectOf("Best").yMax(), bestWithTrophy.yMax());
  EXPECT_FLOAT_EQ(rectOf("SummaryCard").height, cardWithTrophy.height);
}

TEST(TimedRunScreens, the_goals_card_at_the_start_has_one_title_with_the_level) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(0.1);
  std::vector<engine::Label*> labels;
  // Collecting every label under the panel shows that there is a single title, which a lookup by
  // name could not tell. The 1 in its text is the player's level and the 10 the number of levels.
  scene.game.world().findObject("PanelGoals")->collectComponentsInChildren(labels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_TRUE(labels.front()->text().starts_with("Goals (1/10)")) << labels.front()->text();
}

TEST(RunScreens, the_help_button_goes_from_the_third_territory_and_the_help_tab_can_coach_the_next_timed_run) {
  for (const char* run : {game::SceneNames::TimeRun, game::SceneNames::InfiniteRun}) {
    SCOPED_TRACE(run);
    ScreenScene scene(run);
    scene.game.runSeconds(0.6);
    const engine::GameObject* help = scene.game.world().findObject("BtnHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->getComponent<game::TutoHelpBtn>(), nullptr);
    std::vector<game::UIBtnResetTuto*> replays;
    // The replay button belongs to the help tab, not to the help button, so it is counted before
    // the button is taken away.
    scene.game.world().findObject("TabPanel_Help")->collectComponentsInChildren(replays);
    EXPECT_EQ(replays.size(), 1u);
    // Called directly instead of playing on to the third territory. The pause button must remain,
    // so that pausing and its help tab can still be reached.
    game::App::Singleton(scene.game.world())->HideHelpButton();
    scene.game.runFrames(2);
    EXPECT_EQ(scene.game.world().findObject("BtnHelp"), nullptr);
    EXPECT_NE(scene.game.world().findObject("BtnPause"), nullptr);
  }
}

TEST(RunScreens, the_help_tab_says_what_the_signs_beside_the_runs_points_stand_for_in_each_language) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(1);
  scene.screens().OnClickHelp();
  scene.game.runSeconds(0.6);
  const engine::GameObject& help = *scene.game.world().findObject("TabPanel_Help");
  ASSERT_TRUE(help.activeInHierarchy());
  for (const char* language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    // The language changes while the tab is open, so the labels already on the page must follow
    // within one frame.
    ASSERT_TRUE(game::GameSettings(scene.game.engine()).ChooseLanguage(language));
    scene.game.runFrames(1);
    for (const char* sign : {"Sign_IconUp", "Sign_IconBoost", "Sign_IconCloud"}) {
      SCOPED_TRACE(sign);
      const engine::GameObject* shown = help.findChild(sign);
      ASSERT_NE(shown, nullptr);
      ASSERT_NE(shown->findChild("Icon"), nullptr);
      const auto* meaning = shown->getComponentInChildren<engine::Label>();
      ASSERT_NE(meaning, nullptr);
      EXPECT_FALSE(meaning->text().empty());
      // A term without a text reads as its key, and keys have a slash in them, as in
      // "Run/BestScore". A slash in the label therefore gives away a missing translation.
      EXPECT_EQ(meaning->text().find('/'), std::string::npos) << "a term, not its key: " << meaning->text();
    }
  }
}

// A player's whole loop through the real screens, played by the bot.
TEST(Screens, the_bot_plays_from_the_menu_to_the_end_screen_and_restarts_through_its_button) {
  ScreenScene scene(game::SceneNames::Menu);
  game::Autopilot::Attach(scene.game.world());
  game::GameModeManager& manager = *game::GameModeManager::Singleton(scene.game.world());
  // Allows the bot 36000 frames, ten minutes of play at 60 frames a second, and stops as soon as
  // the second run starts. The limit keeps a bot that is stuck from holding up the tests for ever.
  for (int i = 0; i < 60 * 600 && manager.NbRunsStarted() < 2; ++i) scene.game.runFrames(1);
  EXPECT_EQ(manager.NbRunsFinished(), 1);
  EXPECT_EQ(manager.NbRunsStarted(), 2);  // the second from the end screen's restart
  const int best = game::ScoreManager::GetPlayerBestScore(scene.game.world());
  EXPECT_GT(best, 0);
  EXPECT_NE(scene.game.recordOnDisk().find("\"BestScore\":" + std::to_string(best)), std::string::npos);
  // The count of runs alone would not tell how the second one began; this event ties it to the
  // button of the end screen.
  EXPECT_TRUE(HasEvent(scene.game.analytics(), "Btn_Classic_GameOver_Restart"));
  EXPECT_EQ(scene.game.log().count(engine::LogLevel::Error), 0u);
}

// Every page that asks for an answer comes with the focus shown on its
// natural button, which Enter presses at once.
TEST(Screens, a_page_opens_with_the_focus_on_its_natural_button_and_enter_presses_it) {
  // For each page, reach brings the scene there, focused names the object that must hold the
  // focus, and pressed tells whether Enter had that button's effect. The functions capture
  // nothing, so plain function pointers can hold them.
  struct Case {
    const char* name;
    const char* scene;
    const char* record;
    void (*reach)(ScreenScene&);
    const char* focused;
    bool (*pressed)(ScreenScene&);
  };
  const Case cases[] = {
      {"pause", game::SceneNames::TimeRun, game_test::kReturningPlayer,
       [](ScreenScene& s) {
         s.game.runSeconds(1);
         s.key(engine::Key::Escape);
         s.game.runSeconds(0.6);
       },
       "BtnResume", [](ScreenScene& s) { return s.screens().IsPlaying(); }},
      {"end_of_run", game::SceneNames::TimeRun, kTwoGoalsDone, &ReachTheEndOfARun, "BtnLevelUpNext", [](ScreenScene& s) { return s.screens().IsShowingScore(); }},
      {"score_screen", game::SceneNames::TimeRun, kTwoGoalsDone,
       [](ScreenScene& s) {
         ReachTheEndOfARun(s);
         s.screens().OnClickLevelUpNext();
         s.game.runSeconds(1.8);
       },
       "BtnRestart", [](ScreenScene& s) { return HasEvent(s.game.analytics(), "Btn_Classic_GameOver_Restart"); }},
      {"menu", game::SceneNames::Menu, game_test::kReturningPlayer, [](ScreenScene& s) {
         WaitForMenu(s);
         s.game.runSeconds(1.5);
       },
       "BtnPlay", [](ScreenScene& s) { return UIGame::Instance(s.game.world()) != nullptr; }},
      {"settings", game::SceneNames::Menu, game_test::kReturningPlayer, [](ScreenScene& s) { OpenSettings(s); },
       "Toggle", [](ScreenScene& s) { return !game::GameMusic::Instance(s.game.world())->bPlayMusic(); }},
  };
  // The proof of a press differs by page: the menu's play pill must lead to a scene that has a
  // UIGame, and the first switch in the settings must turn the music off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene with its own record for every case, so that a press in one does not change
    // where the next begins.
    ScreenScene scene(c.scene, c.record);
    c.reach(scene);
    EXPECT_TRUE(scene.interfaceInput.isFocusShown());
    const engine::Selectable* focused = scene.interfaceInput.focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name(), c.focused);
    scene.key(engine::Key::Return);
    // Long enough for the slowest effect, which is loading a run from the menu.
    scene.game.runSeconds(2);
    EXPECT_TRUE(c.pressed(scene));
  }
}

TEST(MenuScreens, the_gear_opens_the_settings_and_escape_closes_them) {
  ScreenScene scene(game::SceneNames::Menu);
  // OpenSettings hands back the menu, which is asked for its state below. The state and the pages
  // shown are both checked, as a page could linger after the menu has moved on.
  game::UIGMMenu* menu = &OpenSettings(scene);
  EXPECT_TRUE(scene.isShown("SettingsPage"));
  EXPECT_FALSE(scene.isShown("Carousel"));
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.5);
  EXPECT_TRUE(menu->IsInMain());
  EXPECT_FALSE(scene.isShown("SettingsPage"));
  EXPECT_TRUE(scene.isShown("Carousel"));
}

TEST(MenuScreens, the_settings_open_the_comfort_page_and_escape_goes_back_to_the_settings) {
  ScreenScene scene(game::SceneNames::Menu);
  game::UIGMMenu* menu = &OpenSettings(scene);
  auto* comfort = scene.game.world().findComponent<game::GUIComfortBtn>();
  ASSERT_NE(comfort, nullptr);
  // Raises the button's click directly, so this test depends neither on where the button lies nor
  // on the focus.
  comfort->gameObject().getComponent<engine::Button>()->onClick().raise();
  scene.game.runSeconds(0.5);
  EXPECT_TRUE(menu->IsInComfort());
  EXPECT_TRUE(scene.isShown("ComfortPage"));
  EXPECT_FALSE(scene.isShown("SettingsPage"));
  // Escape must go back one page only; from the comfort page it may not close the settings as
  // well.
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.5);
  EXPECT_TRUE(menu->IsInSetting());
  EXPECT_TRUE(scene.isShown("SettingsPage"));
  EXPECT_FALSE(scene.isShown("ComfortPage"));
}

TEST(MenuScreens, the_gears_disc_never_shows_without_its_glyph_while_the_menu_opens) {
  ScreenScene scene(game::SceneNames::Menu);
  const auto shown = [](const engine::GameObject* object) { return object && object->activeInHierarchy(); };
  const engine::GameObject* button = scene.game.world().findObject("BtnSetting");
  ASSERT_NE(button, nullptr);
  int framesBare = 0;
  bool bSeen = false;
  for (int frame = 0; frame < 300; ++frame) {  // five seconds: the intro, then the menu
    scene.game.runFrames(1);
    // Frames in which the disc is hidden do not count, since a glyph is only missed when its disc
    // can be seen.
    if (!shown(button)) continue;
    bSeen = true;
    // The gear has two glyphs, and either one is enough. Only a frame with neither of them counts
    // as bare.
    if (!shown(button->findChild("Glyph")) && !shown(button->findChild("GlyphBack"))) ++framesBare;
  }
  // Without this a button that did not show at all would pass, as it would have no bare frames
  // either.
  EXPECT_TRUE(bSeen);
  EXPECT_EQ(framesBare, 0);
}

TEST(MenuScreens, the_full_screen_switch_follows_the_window_whatever_changes_it) {
  ScreenScene scene(game::SceneNames::Menu);
  OpenSettings(scene);
  std::vector<engine::Toggle*> switches;
  scene.game.world().findObject("SettingsCard")->collectComponentsInChildren(switches);
  ASSERT_EQ(switches.size(), 5u);
  // Picked by its place in the card, so the count above and the order given here must be kept in
  // step with the page when a switch is added or moved.
  const engine::Toggle& fullscreen = *switches[3];  // music, effects, ambience, full screen, reminders
  EXPECT_FALSE(fullscreen.isOn());
  for (bool bFullscreen : {true, false}) {
    // The setting is changed without touching the switch, so the switch has to read the window's
    // state by itself. Both directions are tried, because a switch that could only turn on would
    // pass the first.
    game::GameSettings(scene.game.engine()).ChooseFullscreen(bFullscreen);  // as F11 does, with the settings open
    scene.game.runFrames(1);
    EXPECT_EQ(fullscreen.isOn(), bFullscreen);
  }
}

TEST(MenuScreens, the_best_score_reads_as_one_line_and_web_pages_without_an_address_are_not_offered) {
  ScreenScene scene(game::SceneNames::Menu, R"({"Version":3,"Score":{"BestScore":500},"Tuto":{"bShowInGameTuto":false}})");
  OpenSettings(scene);
  // One label holds both the words and the number, with the size tag between them making the
  // number larger.
  EXPECT_EQ(scene.textOf("BestScore"), "Best score  <size=160%>500");
  // The game ships with no pages of its own on the web yet.
  ASSERT_TRUE(game::GameAddresses::Configured().MoreGames.empty());
  ASSERT_TRUE(game::GameAddresses::Configured().Newsletter.empty());
  EXPECT_FALSE(scene.isShown("BtnMoreGames"));
  EXPECT_FALSE(scene.isShown("BtnNewsletter"));
}

TEST(MenuScreens, the_goals_card_keeps_its_size_and_its_corner_in_every_wide_window_and_stands_over_the_carousel_in_a_tall_one) {
  // The wide windows differ in shape as well as in size, so a card that scaled or drifted with
  // either would miss the fixed numbers below. bTall tells which of the two arrangements to
  // expect.
  struct Case {
    const char* name;
    int width, height;
    bool bTall;
  };
  const Case cases[] = {{"wide_16_9", 1280, 720, false},
                        {"squarer_5_4", 1280, 1024, false},
                        {"ultra_wide_21_9", 2560, 1080, false},
                        {"tall_2_3", 600, 900, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenScene scene(game::SceneNames::Menu);
    scene.game.engine().screen() = {c.width, c.height, 1.0f};
    OpenSettings(scene).OnClickMain();  // the card slides out and back in, in the window's shape
    scene.game.runSeconds(0.5);
    const engine::GameObject& card = *scene.game.world().findObject("GoalsCard");
    const engine::Rect rect = card.getComponent<engine::RectTransform>()->canvasRect();
    const engine::Rect carousel = scene.game.world().findObject("Carousel")->getComponent<engine::RectTransform>()->canvasRect();
    const engine::Vector2 canvas = engine::Canvas::of(card)->size();
    EXPECT_EQ(engine::Canvas::of(card)->isPortrait(), c.bTall);
    // Sizes are in canvas units, not pixels, which is why one number can serve windows from 600 to
    // 2560 pixels wide.
    EXPECT_FLOAT_EQ(rect.width, 676);
    EXPECT_FLOAT_EQ(rect.height, 626);
    EXPECT_FALSE(rect.overlaps(carousel));
    if (c.bTall) {
      EXPECT_FLOAT_EQ(rect.x + rect.width / 2, canvas.x / 2) << "in the middle";
      EXPECT_FLOAT_EQ(carousel.x + carousel.width / 2, canvas.x / 2);
      EXPECT_GT(rect.y, carousel.yMax()) << "over the carousel";
    } else {
      // On a canvas 1920 wide the card's right edge has to lie at 1856, which puts its left edge
      // at 1180.
      EXPECT_FLOAT_EQ(canvas.x - rect.xMax(), 64) << "the safe margin from the right edge";
      EXPECT_FLOAT_EQ(rect.y, 86);
    }
  }
}

TEST(MenuScreens, a_window_turned_tall_and_back_while_the_menu_shows_moves_its_parts_with_it) {
  ScreenScene scene(game::SceneNames::Menu);
  WaitForMenu(scene);
  scene.game.runSeconds(1);  // the goals card has slid in
  const auto rectOf = [&scene](const char* name) {
    return scene.game.world().findObject(name)->getComponent<engine::RectTransform>()->canvasRect();
  };
  const engine::Rect wide = rectOf("GoalsCard");
  scene.game.engine().screen() = {600, 900, 1.0f};
  // A single frame is allowed, with no change of page to start the layout again, so the parts must
  // notice the window's new shape while they are showing.
  scene.game.runFrames(1);
  EXPECT_GT(rectOf("GoalsCard").y, rectOf("Carousel").yMax());
  scene.game.engine().screen() = {1280, 720, 1.0f};
  scene.game.runFrames(1);
  // Compares the whole rectangle with the one taken before, so nothing of the tall arrangement may
  // be left behind.
  EXPECT_EQ(rectOf("GoalsCard"), wide);
}

// Finds the carousel in the scene now loaded. Call it again after a change of scene instead of
// keeping the reference, which belongs to the menu that was left.
game::UIMenu& CarouselOf(ScreenScene& scene) {
  return *scene.game.world().findObject("Carousel")->getComponent<game::UIMenu>();
}

// The play pill of one of the carousel's cards ("TabTimedRun", "TabInfiniteRun", "TabTutorial").
engine::Button* PlayPillOf(ScreenScene& scene, const char* card) {
  // Every card has a pill named "BtnPlay", so the search is kept to the buttons of the one card.
  // The result is null when the card has no such button.
  std::vector<engine::Button*> buttons;
  scene.game.world().findObject(card)->collectComponentsInChildren(buttons);
  for (engine::Button* button : buttons) {
    if (button->gameObject().name() == "BtnPlay") return button;
  }
  return nullptr;
}

TEST(MenuScreens, the_goals_card_shows_with_the_timed_run_and_fades_away_on_the_runs_that_do_not_count_goals) {
  ScreenScene scene(game::SceneNames::Menu);
  WaitForMenu(scene);
  auto& carousel = *scene.game.world().findComponent<game::UIMenu>();
  const auto& goals = *scene.game.world().findObject("GoalsCard")->getComponent<engine::OpacityGroup>();
  // Indexed by the tab's number. The loop below ends on tab 0 again, so the card must also come
  // back after it has faded away.
  const float shown[] = {1, 0, 0};  // the timed run, the infinite run, the tutorial
  for (int tab : {0, 1, 2, 0}) {
    SCOPED_TRACE(tab);
    carousel.ShowTab(tab, true);
    scene.game.runFrames(1);
    EXPECT_FLOAT_EQ(goals.alpha(), shown[tab]);
  }
  carousel.SetTransitionPosManual(0.25f);  // dragged a quarter of the way to the infinite run
  // At position 0.25 the timed run still has three quarters of the view and the infinite run,
  // which counts no goals, has one quarter: 1 * 0.75 + 0 * 0.25 gives 0.75.
  EXPECT_FLOAT_EQ(game::GUIGoalsCardOfRun::ShareCountingGoals(carousel), 0.75f);
}

TEST(MenuScreens, the_menu_comes_back_on_the_kind_of_run_last_played_with_its_pill_in_focus) {
  struct Played {
    const char* card;
    const char* scene;
    int tab;
  };
  const Played timed{"TabTimedRun", game::SceneNames::TimeRun, 0};
  const Played infinite{"TabInfiniteRun", game::SceneNames::InfiniteRun, 1};
  const Played tutorial{"TabTutorial", game::SceneNames::Tutorial, 2};
  ScreenScene scene(game::SceneNames::Menu);
  // No card is played twice in a row, so the remembered run has to change each time round. The
  // tutorial and the infinite run are each reached from two different starting points.
  for (const Played& played : {infinite, tutorial, timed, tutorial, infinite}) {
    SCOPED_TRACE(played.card);
    WaitForMenu(scene);
    scene.game.runSeconds(0.5);
    // Moves at once, without the animation, and the frame after it lets the menu settle on the new
    // card before its pill is pressed.
    CarouselOf(scene).ShowTab(played.tab, true);  // the player swipes to its card
    scene.game.runFrames(1);
    engine::Button* play = PlayPillOf(scene, played.card);
    ASSERT_NE(play, nullptr);
    play->onClick().raise();
    scene.game.runSeconds(2);
    // Makes sure the pill led to its own run; otherwise the menu could come back on the right card
    // for the wrong reason.
    ASSERT_EQ(scene.game.activeScene(), played.scene);
    game::GameModeManager::Singleton(scene.game.world())->GoToMenu();  // as the pause's home button does
    scene.game.runSeconds(1);
    WaitForMenu(scene);
    scene.game.runSeconds(1.5);
    EXPECT_EQ(CarouselOf(scene).TabIndex(), played.tab);
    const engine::Selectable* focused = scene.interfaceInput.focused();
    ASSERT_NE(focused, nullptr);
    // The pill is looked up again, because the menu was loaded anew and its buttons are new
    // objects. Comparing the objects also tells the three pills apart, which share one name.
    EXPECT_EQ(focused, PlayPillOf(scene, played.card));
  }
}

TEST(MenuScreens, after_the_tutorial_sends_the_player_on_to_a_timed_run_the_menu_comes_back_on_the_timed_runs_card) {
  ScreenScene scene(game::SceneNames::Menu);
  WaitForMenu(scene);
  scene.game.runSeconds(0.5);
  CarouselOf(scene).ShowTab(2, true);
  scene.game.runFrames(1);
  PlayPillOf(scene, "TabTutorial")->onClick().raise();
  scene.game.runSeconds(2);
  ASSERT_EQ(scene.game.activeScene(), game::SceneNames::Tutorial);
  // Here the run goes straight from one scene to the other without passing through the menu, so
  // the carousel's last choice, tab 2, is out of date.
  game::GameModeManager::Singleton(scene.game.world())->GoToTimeRun();  // as the tutorial's last words do
  scene.game.runSeconds(2);
  ASSERT_EQ(scene.game.activeScene(), game::SceneNames::TimeRun);
  game::GameModeManager::Singleton(scene.game.world())->GoToMenu();
  scene.game.runSeconds(1);
  WaitForMenu(scene);
  // What counts is the run last played, not the card last chosen, so tab 0 is expected.
  EXPECT_EQ(CarouselOf(scene).TabIndex(), 0);
}

TEST(MenuScreens, reset_asks_to_tap_again_and_a_second_tap_within_three_seconds_erases_everything) {
  ScreenScene scene(game::SceneNames::Menu, R"({"Version":3,"Score":{"BestScore":500},"Tuto":{"bShowInGameTuto":false}})");
  OpenSettings(scene);
  auto* reset = scene.game.world().findComponent<game::GUIResetBtn>();
  ASSERT_NE(reset, nullptr);
  reset->OnPress();
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermConfirm);
  EXPECT_EQ(scene.textOf("BtnReset"), "Tap again to reset");
  // Just over the three seconds, so the question has lapsed. The next press must then ask again
  // instead of erasing, which is why two more presses follow.
  scene.game.runSeconds(3.1);  // no second tap: the label goes back, nothing erased
  EXPECT_FALSE(reset->bConfirming());
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermReset);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(scene.game.world()), 500);
  reset->OnPress();
  // Counted from the press just before it, so 2.5 seconds is still inside the three allowed.
  scene.game.runSeconds(2.5);  // a slow second tap still confirms
  reset->OnPress();
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermDone);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(scene.game.world()), 0);
  EXPECT_EQ(scene.textOf("BestScore"), "Best score  <size=160%>0") << "the menu's line follows the reset";
  // A third press must not begin the question again, as there is nothing left to erase.
  reset->OnPress();
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermDone) << "done stays done";
}

}  // namespace
