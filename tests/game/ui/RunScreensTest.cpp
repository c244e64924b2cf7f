#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InterfaceInput.h"
#include "game/Autopilot.h"
#include "game/flow/GameModeManager.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"
#include "game/support/GameFixture.h"
#include "game/support/RunScene.h"
#include "game/ui/GUIResetBtn.h"
#include "game/ui/UIGMMenu.h"
#include "game/ui/UIGame.h"

namespace {

using game::UIGame;

bool HasEvent(const engine::Analytics& analytics, const std::string& name) {
  for (const engine::AnalyticsEvent& event : analytics.keptEvents()) {
    if (event.name == name) return true;
  }
  return false;
}

// A play scene with the systems the launcher makes, the interface's input
// among them, before the game starts.
struct ScreenScene {
  explicit ScreenScene(const char* scene, const char* record = game_test::kReturningPlayer) {
    game.storeRecord(record);
    game.launch(scene);
    game.runFrames(1);
  }

  game_test::GameFixture game;
  engine::InputSystem input{game.engine()};
  engine::InterfaceInput interfaceInput{game.engine(), input};
  engine::PhysicsSystem physics{game.engine()};
  engine::TweenSystem tweens{game.engine()};

  game::GameMode* mode() const { return game::GameModeManager::Current(); }
  bool isShown(const char* objectName) {
    const engine::GameObject* object = game.world().findObject(objectName);
    return object && object->activeSelf();
  }
  void key(engine::Key pressed) {
    input.setKeyDown(pressed, true);
    game.runFrames(1);
    input.setKeyDown(pressed, false);
    game.runFrames(1);
  }
  UIGame& screens() { return *UIGame::Instance(); }
};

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
  EXPECT_TRUE(game::Game::Instance()->bGamePaused());
  scene.key(engine::Key::Down);  // the focus shows, on the resume pill first
  ASSERT_NE(scene.interfaceInput.focused(), nullptr);
  EXPECT_EQ(scene.interfaceInput.focused()->gameObject().name(), "BtnResume");
  scene.key(engine::Key::Return);
  scene.game.runSeconds(0.6);
  EXPECT_TRUE(scene.screens().IsPlaying());
  EXPECT_FALSE(scene.isShown("PausePage"));
  EXPECT_FALSE(game::Game::Instance()->bGamePaused());
}

TEST(TimedRunScreens, losing_the_windows_focus_pauses_and_the_help_button_opens_help) {
  ScreenScene scene(game::SceneNames::TimeRun);
  scene.game.runSeconds(1);
  scene.game.engine().sendApplicationFocus(false);
  scene.game.runFrames(2);
  EXPECT_TRUE(scene.screens().IsPaused());
  scene.screens().OnClickResume();
  scene.game.runFrames(2);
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
  explicit RunEnd(bool bLastGoalDone) : ScreenScene(game::SceneNames::TimeRun, kTwoGoalsDone) {
    mode()->ReadyToStart();
    game.runSeconds(3);
    if (bLastGoalDone) {
      for (int star = 0; star < 20; ++star) {
        game::GameAchievementManager::Instance()->Unlock(game::EGameAchievement::Collect20Stars);
      }
    }
    mode()->GameOver();
  }
  void until(double secondsFromEnd) {
    game.runSeconds(secondsFromEnd - elapsed);
    elapsed = secondsFromEnd;
  }
  double elapsed = 0;
};

TEST(TimedRunScreens, without_a_level_up_the_result_shows_at_two_seconds) {
  RunEnd end(false);
  EXPECT_TRUE(end.screens().IsLevelingUp());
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
  end.until(4.7);
  EXPECT_FALSE(end.isShown("GoalsAfter"));
  EXPECT_FALSE(end.isShown("Next"));
  end.until(4.8);
  EXPECT_TRUE(end.isShown("GoalsAfter"));
  EXPECT_TRUE(end.isShown("Next"));
  end.until(5.3);
  EXPECT_FALSE(end.isShown("GoalsBefore"));  // hidden from 4.0 s over half a second
  EXPECT_EQ(game::GameAchievementManager::Instance()->GetLevel(), 2);
}

TEST(TimedRunScreens, the_end_saves_the_best_score_and_its_text_says_whether_it_is_new) {
  struct Case {
    const char* name;
    int score, best;
    const char* ending;
  };
  const Case cases[] = {{"below the best", 10, 20, "Run/BestScore: 20"},
                        {"equal to the best", 20, 20, "Run/NewBestScore"},
                        {"above the best", 30, 20, "Run/NewBestScore"}};
  for (const Case& c : cases) {
    const std::string text = UIGame::GameOverScoreText(3, c.score, c.best);
    EXPECT_TRUE(text.ends_with(c.ending)) << c.name << ": " << text;
    EXPECT_NE(text.find("Run/Territory 3"), std::string::npos) << c.name;
  }
  RunEnd end(false);
  end.until(0.1);
  const int last = game::ScoreManager::Singleton()->LastScore();
  EXPECT_GT(last, 0);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(), last);
  EXPECT_NE(end.game.recordOnDisk().find("\"BestScore\":" + std::to_string(last)), std::string::npos);
  EXPECT_TRUE(HasEvent(end.game.analytics(), "On_Classic_GameOver"));
}

// A player's whole loop through the real screens, played by the bot.
TEST(Screens, the_bot_plays_from_the_menu_to_the_end_screen_and_restarts_through_its_button) {
  ScreenScene scene(game::SceneNames::Menu);
  game::Autopilot::Attach(scene.game.world());
  game::GameModeManager& manager = *game::GameModeManager::Singleton();
  for (int i = 0; i < 60 * 600 && manager.NbRunsStarted() < 2; ++i) scene.game.runFrames(1);
  EXPECT_EQ(manager.NbRunsFinished(), 1);
  EXPECT_EQ(manager.NbRunsStarted(), 2);  // the second from the end screen's restart
  const int best = game::ScoreManager::GetPlayerBestScore();
  EXPECT_GT(best, 0);
  EXPECT_NE(scene.game.recordOnDisk().find("\"BestScore\":" + std::to_string(best)), std::string::npos);
  EXPECT_TRUE(HasEvent(scene.game.analytics(), "Btn_Classic_GameOver_Restart"));
  EXPECT_EQ(scene.game.log().count(engine::LogLevel::Error), 0u);
}

// Waits for the menu's main screen, then opens the settings.
game::UIGMMenu& OpenSettings(ScreenScene& scene) {
  game::UIGMMenu* menu = nullptr;
  for (int i = 0; i < 60 * 20 && !(menu && menu->IsInMain()); ++i) {
    scene.game.runFrames(1);
    menu = game::UIGMMenu::Singleton();
  }
  EXPECT_TRUE(menu && menu->IsInMain());
  menu->OnClickSetting();
  scene.game.runSeconds(0.5);
  return *menu;
}

TEST(MenuScreens, the_gear_opens_the_settings_and_escape_closes_them) {
  ScreenScene scene(game::SceneNames::Menu);
  game::UIGMMenu* menu = &OpenSettings(scene);
  EXPECT_TRUE(scene.isShown("SettingsPage"));
  EXPECT_FALSE(scene.isShown("Carousel"));
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.5);
  EXPECT_TRUE(menu->IsInMain());
  EXPECT_FALSE(scene.isShown("SettingsPage"));
  EXPECT_TRUE(scene.isShown("Carousel"));
}

TEST(MenuScreens, reset_needs_a_second_tap_within_a_quarter_of_a_second) {
  ScreenScene scene(game::SceneNames::Menu, R"({"Version":3,"Score":{"BestScore":500},"Tuto":{"bShowInGameTuto":false}})");
  OpenSettings(scene);
  auto* reset = scene.game.world().findComponent<game::GUIResetBtn>();
  ASSERT_NE(reset, nullptr);
  reset->OnPress();
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermConfirm);
  scene.game.runSeconds(0.3);
  reset->OnPress();  // too late to confirm: the confirmation stays up for another 3 s
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermConfirm);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(), 500);
  scene.game.runSeconds(2.9);
  EXPECT_TRUE(reset->bConfirming());
  scene.game.runSeconds(0.2);
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermReset);
  reset->OnPress();
  scene.game.runSeconds(0.1);
  reset->OnPress();
  EXPECT_EQ(reset->LabelTerm(), game::GUIResetBtn::kTermDone);
  EXPECT_EQ(game::ScoreManager::GetPlayerBestScore(), 0);
}

}  // namespace
