/*
 * Checks the tutorial scene from the balloon's choice of words to the hand-over to the timed run.
 * The first test asks UIWorldTuto::StateFor directly, with no scene; the others load one through
 * TutorialScene, act on it by clicks, keys, touches or a thrown wolf, and let time run before they
 * look. Those waits matter, because screens fade and scenes switch over several frames. The
 * balloon, the help page and the pause screens meet in shared state: the game's pause flag, the
 * time scale, the hold on the wolf and the stored record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/audio/GameMusic.h"
#include "game/flow/Game.h"
#include "game/modes/GMTuto.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"
#include "game/tutorial/GUITutoPage.h"
#include "game/tutorial/UIBtnResetTuto.h"
#include "game/tutorial/UITuto.h"
#include "game/tutorial/UIWorldTuto.h"
#include "game/ui/GUISettingToggle.h"
#include "game/ui/UITab.h"

namespace game {
namespace {

using EState = UIWorldTuto::EState;
using game_test::RunScene;

// A player who has never opened the tutorial scene.
constexpr const char* kTutorialPending = R"({"Version":3,"Tuto":{"bNeedTuto":true,"bShowInGameTuto":false}})";

TEST(UIWorldTutoStates, follow_the_wolf_along_the_course) {
  struct Case {
    const char* name;
    UIWorldTuto::WolfReading wolf;
    EState state;
  };
  // Fields left out keep their defaults, so {.X = 250} reads as off the ground. On a descent the
  // answer turns on PercentSlope and the finger: at 0.3 a free finger gets GroundDown, at 0.82
  // nothing, and at 0.9 UpDoneWell, as on a rise. Holding gives nothing at 0.3 but Release at 0.9.
  // In the air only X decides: 250 and 400 lie outside the middle stretch, 350 over it.
  const Case cases[] = {
      {"waiting on the starting crest", {.X = 150, .bOnGround = true, .SlopeDirectionY = 0}, EState::Start},
      {"on a descent, not holding",
       {.X = 180, .bOnGround = true, .SlopeDirectionY = -0.5f, .PercentSlope = 0.3f}, EState::GroundDown},
      {"on a descent, holding",
       {.X = 180, .bOnGround = true, .SlopeDirectionY = -0.5f, .PercentSlope = 0.3f, .bFingerDown = true},
       EState::None},
      {"between 80 and 85 % of a descent, not holding",
       {.X = 220, .bOnGround = true, .SlopeDirectionY = -0.2f, .PercentSlope = 0.82f}, EState::None},
      {"at the bottom of a descent, holding",
       {.X = 222, .bOnGround = true, .SlopeDirectionY = -0.1f, .PercentSlope = 0.9f, .bFingerDown = true},
       EState::Release},
      {"at the bottom of a descent, not holding",
       {.X = 222, .bOnGround = true, .SlopeDirectionY = -0.1f, .PercentSlope = 0.9f}, EState::UpDoneWell},
      {"on a rise, holding",
       {.X = 240, .bOnGround = true, .SlopeDirectionY = 0.4f, .PercentSlope = 0.3f, .bFingerDown = true},
       EState::Release},
      {"on a rise, not holding", {.X = 240, .bOnGround = true, .SlopeDirectionY = 0.4f}, EState::UpDoneWell},
      {"in the air before the middle stretch", {.X = 250}, EState::None},
      {"in the air over the middle stretch", {.X = 350}, EState::FlyDown},
      {"on the level middle stretch", {.X = 330, .bOnGround = true, .SlopeDirectionY = 0}, EState::None},
      {"past the middle stretch, before the end", {.X = 400}, EState::None},
      {"past the end", {.X = 430, .bOnGround = true, .SlopeDirectionY = 0}, EState::Success},
  };
  for (const Case& c : cases) EXPECT_EQ(UIWorldTuto::StateFor(c.wolf), c.state) << c.name;
}

// The tutorial scene, one frame after it loaded: its wolf waits for the
// first touch on the starting crest.
class TutorialScene {
 public:
  explicit TutorialScene(const char* record = kTutorialPending) : scene(SceneNames::Tutorial, record) {}

  // The lookups that return a reference dereference what they find, so they need the scene to be
  // the tutorial still. Do not call them after it has switched to the timed run.
  UIWorldTuto& balloon() { return *scene.game.world().findComponent<UIWorldTuto>(); }
  std::string text() {
    return scene.game.world().findObject("Balloon")->findChild("Text")->getComponent<engine::Label>()->text();
  }
  float timeScale() { return scene.game.engine().time().timeScale(); }
  GUITutoPage& helpPage() { return *scene.game.world().findComponent<GUITutoPage>(); }
  UITuto& screens() { return *scene.game.world().findComponent<UITuto>(); }
  // A button of the tutorial's screens, by its name; nullptr once gone.
  engine::Button* button(const char* name) {
    // Looked up afresh on each call, so a button removed meanwhile comes back as nullptr and not
    // as a stale pointer.
    engine::GameObject* object = scene.game.world().findObject(name);
    return object ? object->getComponent<engine::Button>() : nullptr;
  }
  // The button exists while the pause page is hidden, which lets a test count its handlers before
  // the first pause.
  engine::Button& resume() { return *button("BtnResume"); }
  // The screens' parts: "HUD" while playing, "PausePage" while paused.
  bool IsShown(const char* part) { return scene.game.world().findObject(part)->activeInHierarchy(); }
  // With no tab open this is an empty string, so a comparison with a tab's name fails in the test
  // instead of reading through a null pointer.
  std::string OpenTab() {
    const UITabItem* current = scene.game.world().findComponent<UITab>()->CurrentTabItem();
    return current ? current->Name() : std::string();
  }
  // Raises the button's event directly, without going through the pointer input, so it does not
  // show that the button can be reached on screen. Tap, in contrast, goes through the input
  // system.
  void Click(engine::Button& clicked) {
    clicked.onClick().raise();
    scene.game.runSeconds(0.6);  // the screens' quarter-second waits and fades
  }
  // Whether a centre-screen prompt shows this text.
  bool IsPromptShown(const std::string& text) {
    const engine::GameObject* bank = scene.game.world().findObject("PromptCenterScreen");
    // Inactive prompts are passed over even if their text matches, since they are not on screen.
    // Prompts without a label are passed over too.
    for (const engine::GameObject* prompt : bank->children()) {
      const auto* label = prompt->getComponentInChildren<engine::Label>();
      if (prompt->activeInHierarchy() && label && label->text() == text) return true;
    }
    return false;
  }
  // Throws the wolf down onto the rise from 226 to 266 and plays until it
  // lands there; the crashes of the run so far.
  int CrashOntoTheFirstRise() {
    ShuttlePlayerController& wolf = *ShuttlePlayerController::Instance(scene.game.world());
    // The count before the throw is what the loop compares with, so the method can be used again
    // in one scene: a second call starts from 1 and stops at 2. If no crash comes within 120
    // frames it returns the old count, and the caller's assertion fails rather than the loop
    // running on.
    const int before = wolf.Pawn()->Counts().NbCrashes;
    wolf.Rigidbody()->setPosition({245, 40});
    wolf.Rigidbody()->setVelocity({10, -40});
    for (int frame = 0; frame < 120 && wolf.Pawn()->Counts().NbCrashes == before; ++frame) {
      scene.game.runFrames(1);
    }
    return wolf.Pawn()->Counts().NbCrashes;
  }
  void Tap() {
    scene.input.press({960, 540});
    // The press gets a frame to itself; without it, press and release would fall between the same
    // two frames and the touch could go unseen.
    scene.game.runFrames(1);
    scene.input.release();
    scene.game.runFrames(1);
  }

  RunScene scene;
};

TEST(UIWorldTuto, welcomes_the_player_on_the_starting_crest_and_marks_the_tutorial_as_seen) {
  TutorialScene tutorial;
  EXPECT_EQ(tutorial.balloon().State(), EState::Start);
  EXPECT_TRUE(tutorial.balloon().IsShown());
  EXPECT_EQ(tutorial.text(), engine::translate(tutorial.scene.game.world(), "Tutorial/Welcome"));
  EXPECT_EQ(tutorial.balloon().BalloonSize(), engine::Vector2(1500, 500));
  // The tutorial counts as completed on arrival, not at its end, and the next check shows that
  // this has already reached the disk. A player who leaves early is therefore not counted as
  // needing it again.
  EXPECT_TRUE(GMTuto::IsTutoCompleted(tutorial.scene.game.world()));
  EXPECT_NE(tutorial.scene.game.recordOnDisk().find(R"("bNeedTuto":false)"), std::string::npos);
  const auto& events = tutorial.scene.game.analytics().keptEvents();
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "StartTutorial"; }), 1);
  tutorial.scene.game.runFrames(1);
  EXPECT_NEAR(tutorial.timeScale(), 0.85f, 1e-6);
}

TEST(UIWorldTuto, each_state_says_its_words_at_its_size_and_pace) {
  struct Case {
    EState state;
    const char* text;  // nullptr: the balloon is hidden
    engine::Vector2 size;
    float timeScale;
  };
  // Release and UpDoneWell share their words and size and differ only in pace. At 0.01 the game
  // all but stands still while the finger holds; at 0.2 it moves on.
  const Case cases[] = {
      {EState::GroundDown, "Tutorial/TouchGroundAccelerate2", {1500, 225}, 0.2f},
      {EState::Release, "Tutorial/ReleaseUp", {1500, 400}, 0.01f},
      {EState::UpDoneWell, "Tutorial/ReleaseUp", {1500, 400}, 0.2f},
      {EState::FlyDown, "Tutorial/TouchGroundAccelerate", {1500, 225}, 0.2f},
      {EState::None, nullptr, {1500, 225}, 0.85f},
  };
  TutorialScene tutorial;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The state is set by hand and no frame is run before the checks, so the waiting wolf cannot
    // bring the state back to Start. For the same reason the pace is read as the balloon's wish
    // and not from the engine's clock.
    tutorial.balloon().SetState(c.state);
    EXPECT_EQ(tutorial.balloon().IsShown(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(tutorial.text(), engine::translate(tutorial.scene.game.world(), c.text));
    }
    EXPECT_EQ(tutorial.balloon().BalloonSize(), c.size);
    EXPECT_NEAR(tutorial.balloon().DesiredTimeScale(), c.timeScale, 1e-6);
  }
}

TEST(UIWorldTuto, stops_and_hides_with_the_game_and_comes_back_at_its_pace_when_the_game_goes_on) {
  TutorialScene tutorial;
  Game::Instance(tutorial.scene.game.world())->bGamePaused(true);
  // A pause sets both the flag and the time scale, so the test does too. The three frames after it
  // show that the balloon does not write its own pace over the 0.
  tutorial.scene.game.engine().time().setTimeScale(0);
  tutorial.scene.game.runFrames(3);
  EXPECT_FLOAT_EQ(tutorial.timeScale(), 0);
  EXPECT_FALSE(tutorial.balloon().IsShown());
  Game::Instance(tutorial.scene.game.world())->bGamePaused(false);
  // The test never sets the time scale back. The balloon must do so itself, within this one frame.
  tutorial.scene.game.runFrames(1);
  EXPECT_NEAR(tutorial.timeScale(), 0.85f, 1e-6) << "the welcome's pace";
  EXPECT_TRUE(tutorial.balloon().IsShown());
}

TEST(UIWorldTuto, ends_with_its_success_sequence_on_the_real_clock_and_hands_over_to_the_timed_run) {
  TutorialScene tutorial;
  // Emptied first, so that the line found below can only come from this success.
  tutorial.scene.game.log().clear();
  tutorial.balloon().SetState(EState::Success);
  EXPECT_TRUE(tutorial.scene.game.log().has(UIWorldTuto::kSuccessLogLine));
  struct Line {
    double at;  // seconds since the success
    const char* text;
    engine::Vector2 size;
  };
  const Line lines[] = {
      {0.5, "Tutorial/WellDone", {1500, 225}},  {2, "Tutorial/GoodLanding", {1500, 300}},
      {6, "Tutorial/Fever", {1500, 400}},       {11, "Tutorial/TimeOut", {1500, 300}},
      {15, "Tutorial/Congrats", {1500, 300}},
  };
  double elapsed = 0;
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    // The times in the table count from the success, so only the difference is run: 0.5 s, then
    // 1.5, 4, 5 and 4.
    tutorial.scene.game.runSeconds(line.at - elapsed);
    elapsed = line.at;
    EXPECT_EQ(tutorial.text(), engine::translate(tutorial.scene.game.world(), line.text));
    EXPECT_EQ(tutorial.balloon().BalloonSize(), line.size);
    EXPECT_EQ(tutorial.balloon().State(), EState::Success) << "wherever the wolf has gone meanwhile";
    EXPECT_FLOAT_EQ(tutorial.timeScale(), 1);
  }
  // From 15 this runs 1.9 s more and stops just short of the seventeen, to show that the scene
  // does not switch early.
  tutorial.scene.game.runSeconds(16.9 - elapsed);
  EXPECT_EQ(tutorial.scene.game.activeScene(), SceneNames::Tutorial);
  // Seventeen seconds, then the half-second fade of the scene switch.
  tutorial.scene.game.runSeconds(0.7);
  EXPECT_EQ(tutorial.scene.game.activeScene(), SceneNames::TimeRun);
}

TEST(GUITutoPage, holds_the_wolf_while_it_is_up_and_sends_the_taunt_when_a_touch_puts_it_away) {
  TutorialScene tutorial;
  ShuttlePlayerController& wolf = *ShuttlePlayerController::Instance(tutorial.scene.game.world());
  GUITutoPage& page = tutorial.helpPage();
  EXPECT_EQ(page.Advice(), ECoachingAdvice::None);
  // The text given here is what must come back as a prompt once the page has gone.
  page.Show("Again!");
  tutorial.scene.game.runSeconds(0.4);
  EXPECT_TRUE(page.bShowing());
  EXPECT_TRUE(wolf.IsPausedBecause(EControllerPauseReason::TouchHelper));
  EXPECT_EQ(page.Advice(), ECoachingAdvice::Tap);

  tutorial.Tap();
  // The advice ends with the touch, before the page is gone and the wolf is free. A bot that
  // follows it is not told to tap a page already closing.
  EXPECT_EQ(page.Advice(), ECoachingAdvice::None) << "on its way out";
  tutorial.scene.game.runSeconds(0.3);
  EXPECT_FALSE(page.bShowing());
  EXPECT_FALSE(wolf.IsPausedBecause(EControllerPauseReason::TouchHelper));
  EXPECT_TRUE(tutorial.IsPromptShown("Again!"));
}

TEST(GUITutoPage, opens_at_the_first_crash_of_the_tutorial_only) {
  TutorialScene tutorial;
  tutorial.scene.modeAs<GMTuto>().ReadyToStart();
  ASSERT_EQ(tutorial.CrashOntoTheFirstRise(), 1);
  tutorial.scene.game.runSeconds(0.4);
  EXPECT_TRUE(tutorial.helpPage().bShowing());
  tutorial.Tap();
  // The page holds the wolf while it is up, so it must be gone before the wolf can be thrown
  // again.
  tutorial.scene.game.runSeconds(0.3);
  EXPECT_TRUE(tutorial.IsPromptShown(engine::translate(tutorial.scene.game.world(), "Tutorial/Taunt")));

  // Down onto the same rise again: no page this time.
  ASSERT_EQ(tutorial.CrashOntoTheFirstRise(), 2);
  // The same wait as after the first crash, long enough for a page to have opened if one were
  // coming.
  tutorial.scene.game.runSeconds(0.4);
  EXPECT_FALSE(tutorial.helpPage().bShowing());
}

TEST(UITuto, pauses_the_game_on_its_pause_button_and_goes_on_with_resume) {
  TutorialScene tutorial;
  tutorial.scene.game.runSeconds(0.6);  // the HUD fades in
  ASSERT_NE(tutorial.button("BtnPause"), nullptr);
  EXPECT_TRUE(tutorial.IsShown("HUD"));
  EXPECT_FALSE(tutorial.IsShown("PausePage"));
  EXPECT_EQ(tutorial.resume().onClick().size(), 0u) << "the resume button waits for the pause";

  // The second round catches handlers that pile up: if resuming left one on the button, the next
  // pause would count 2. While paused, the pause button has none, so a second click on it does
  // nothing.
  for (int pause = 0; pause < 2; ++pause) {
    SCOPED_TRACE(pause == 0 ? "first pause" : "second pause");
    tutorial.Click(*tutorial.button("BtnPause"));
    EXPECT_TRUE(tutorial.screens().IsPaused());
    EXPECT_TRUE(Game::Instance(tutorial.scene.game.world())->bGamePaused());
    // Fading out and already muted both count, since the music may be at either stage after the
    // wait.
    EXPECT_TRUE(GameMusic::Instance(tutorial.scene.game.world())->bFadeOff() || GameMusic::Instance(tutorial.scene.game.world())->bMute()) << "the music goes";
    EXPECT_EQ(tutorial.OpenTab(), UITuto::kScoreTab)
        << "the sound switches";
    EXPECT_TRUE(tutorial.IsShown("PausePage"));
    EXPECT_FALSE(tutorial.IsShown("HUD"));
    EXPECT_EQ(tutorial.resume().onClick().size(), 1u) << "one handler at a time";
    EXPECT_EQ(tutorial.button("BtnPause")->onClick().size(), 0u);

    tutorial.Click(tutorial.resume());
    EXPECT_FALSE(tutorial.screens().IsPaused());
    EXPECT_FALSE(Game::Instance(tutorial.scene.game.world())->bGamePaused());
    EXPECT_FALSE(GameMusic::Instance(tutorial.scene.game.world())->bFadeOff() || GameMusic::Instance(tutorial.scene.game.world())->bMute()) << "a new track";
    EXPECT_TRUE(tutorial.IsShown("HUD"));
    EXPECT_FALSE(tutorial.IsShown("PausePage"));
    EXPECT_EQ(tutorial.resume().onClick().size(), 0u);
  }
}

TEST(UITuto, escape_and_p_pause_and_resume_as_in_a_run_and_the_player_stays_in_the_tutorial) {
  TutorialScene tutorial;
  tutorial.scene.game.runSeconds(0.6);
  // The key is let go before the long wait, so it is down for one frame only and each call is a
  // single key press.
  auto key = [&tutorial](engine::Key pressed) {
    tutorial.scene.input.setKeyDown(pressed, true);
    tutorial.scene.game.runFrames(1);
    tutorial.scene.input.setKeyDown(pressed, false);
    tutorial.scene.game.runSeconds(0.6);
  };
  for (engine::Key pressed : {engine::Key::Escape, engine::Key::P}) {
    SCOPED_TRACE(pressed == engine::Key::Escape ? "Escape" : "P");
    key(pressed);
    EXPECT_TRUE(tutorial.screens().IsPaused());
    EXPECT_TRUE(Game::Instance(tutorial.scene.game.world())->bGamePaused());
    EXPECT_EQ(tutorial.OpenTab(), UITuto::kScoreTab);
    key(pressed);
    EXPECT_FALSE(tutorial.screens().IsPaused());
    EXPECT_FALSE(Game::Instance(tutorial.scene.game.world())->bGamePaused());
  }
  // A scene switch takes half a second to fade, so a full second would bring to light one begun by
  // the last key.
  tutorial.scene.game.runSeconds(1);
  EXPECT_EQ(tutorial.scene.game.activeScene(), SceneNames::Tutorial) << "no trip to the menu behind the player's back";
}

TEST(UITuto, the_pauses_sound_switches_turn_the_sounds_off_and_on_again) {
  TutorialScene tutorial;
  tutorial.Click(*tutorial.button("BtnPause"));
  GameMusic& music = *GameMusic::Instance(tutorial.scene.game.world());
  std::vector<engine::Toggle*> switches;
  for (GUISettingToggle* setting : tutorial.scene.game.world().findComponents<GUISettingToggle>()) {
    switches.push_back(setting->getComponent<engine::Toggle>());
  }
  // Stops the test here if switches are missing; front() below would be undefined on an empty
  // list.
  ASSERT_EQ(switches.size(), 3u) << "music, effects, ambient";
  for (engine::Toggle* soundSwitch : switches) {
    EXPECT_TRUE(soundSwitch->isOn()) << "it shows the switch as it is";
    soundSwitch->setIsOn(false);
  }
  EXPECT_FALSE(music.bPlayMusic());
  EXPECT_FALSE(music.bPlayAudioEffect());
  EXPECT_FALSE(music.bPlayAmbient());
  // With all three off, turning on the first found must bring back the music. This relies on the
  // music's switch coming first in the search.
  switches.front()->setIsOn(true);
  EXPECT_TRUE(music.bPlayMusic());
}

TEST(UITuto, opens_the_pause_on_how_to_play_from_its_help_button) {
  TutorialScene tutorial;
  ASSERT_NE(tutorial.button("BtnHelp"), nullptr);
  // This is the same pause as from BtnPause, but it opens on the help tab instead of the score
  // tab.
  tutorial.Click(*tutorial.button("BtnHelp"));
  EXPECT_TRUE(tutorial.screens().IsPaused());
  EXPECT_EQ(tutorial.OpenTab(), UITuto::kHelpTab);
}

TEST(TutoHelpBtn, goes_once_the_player_no_longer_needs_help) {
  {
    // The inner block ends this scene before the next one is built, so the two never exist
    // together. Its record says nothing of the help button, which is shown by default.
    TutorialScene stillLearning;
    EXPECT_NE(stillLearning.button("BtnHelp"), nullptr);
  }
  TutorialScene pastTheThirdTerritory(R"({"Version":3,"Tuto":{"bShowHelpButton":false}})");
  pastTheThirdTerritory.scene.game.runSeconds(0.6);  // the HUD comes, without it
  EXPECT_EQ(pastTheThirdTerritory.button("BtnHelp"), nullptr);
  // The pause button proves that the HUD is there, so the help button is missing by itself and not
  // along with everything else.
  EXPECT_NE(pastTheThirdTerritory.button("BtnPause"), nullptr);
}

TEST(UIBtnResetTuto, coaches_the_next_timed_run_again_and_starts_it) {
  // The record starts with the coaching off, so the true found on disk below can only have been
  // written by the button.
  TutorialScene tutorial(R"({"Version":3,"Tuto":{"bShowInGameTuto":false}})");
  tutorial.Click(*tutorial.button("BtnHelp"));  // its pill is on the help tab
  tutorial.scene.game.world().findComponent<UIBtnResetTuto>()->getComponent<engine::Button>()->onClick().raise();
  // Half a second of fade and a little more, so that the new scene is active when it is checked.
  tutorial.scene.game.runSeconds(0.7);  // the manager's fade
  EXPECT_NE(tutorial.scene.game.recordOnDisk().find(R"("bShowInGameTuto":true)"), std::string::npos);
  EXPECT_EQ(tutorial.scene.game.activeScene(), SceneNames::TimeRun);
}

}  // namespace
}  // namespace game
