// A game controller plays the whole game: plugged in at any moment, its A
// holds the wolf down, Y restarts, Back hides the interface, Start pauses,
// pulling it out pauses, and it shakes at the run's hard moments.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Events.h"
#include "engine/input/VirtualPad.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "game/RunReport.h"
#include "game/app/GameSettings.h"
#include "game/common/SceneNames.h"
#include "game/runner/ControllerRumble.h"
#include "game/runner/ShuttlePawn.h"
#include "game/ui/UIGameMode.h"
#include "game/support/RunScene.h"

namespace {

using engine::PadButton;
using engine::PadStyle;
using engine::VirtualPad;
using game_test::Controllers;
using game_test::RunScene;

// A timed run, waiting for its first press, in a game that listens to
// controllers; a pad is plugged in by each test when it wants one.
class ControllerPlay : public ::testing::Test {
 protected:
  std::unique_ptr<VirtualPad> plugIn(PadStyle style = PadStyle::Xbox) {
    std::string error;
    std::unique_ptr<VirtualPad> pad = VirtualPad::attach(style, error);
    EXPECT_NE(pad, nullptr) << error;
    scene.game.runFrames(2);  // the game hears of it and opens it
    return pad;
  }
  // Presses a button and lets it go a few frames later.
  void tap(VirtualPad& pad, PadButton button) {
    pad.setButton(button, true);
    scene.game.runFrames(3);
    pad.setButton(button, false);
    scene.game.runFrames(3);
  }
  std::string uiState() { return game::RunReport::collect(scene.game.engine()).uiState.value_or("none"); }
  game::ShuttlePlayerController& player() { return *game::ShuttlePlayerController::Instance(scene.game.world()); }

  RunScene scene{game::SceneNames::TimeRun, game_test::kReturningPlayer, Controllers::Listened};
};

TEST_F(ControllerPlay, a_controller_plugged_in_mid_run_starts_the_run_and_holds_the_wolf_down) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  ASSERT_EQ(scene.game.input().controllerCount(), 1);
  pad->setButton(PadButton::A, true);
  scene.game.runFrames(3);
  EXPECT_EQ(scene.state(), game::EGameModeState::Running);
  EXPECT_TRUE(player().Touch().bTouchPressed());
  EXPECT_EQ(scene.game.input().lastInputDevice(), engine::InputDevice::Controller);
  pad->setButton(PadButton::A, false);
  scene.game.runFrames(3);
  EXPECT_FALSE(player().Touch().bTouchPressed());
}

TEST_F(ControllerPlay, a_controller_pulled_out_mid_run_pauses_the_run) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  tap(*pad, PadButton::A);
  scene.game.runSeconds(1);
  ASSERT_EQ(uiState(), "Playing");
  pad.reset();
  scene.game.runFrames(3);
  EXPECT_EQ(uiState(), "Paused");
  EXPECT_EQ(scene.game.input().controllerCount(), 0);
}

TEST_F(ControllerPlay, start_pauses_and_resumes_and_back_hides_the_interface_and_shows_it_again) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  tap(*pad, PadButton::A);
  scene.game.runSeconds(1);
  const auto* screens = scene.game.world().findComponent<game::UIGameMode>();
  ASSERT_NE(screens, nullptr);
  const engine::Canvas& canvas = *engine::Canvas::of(screens->gameObject());
  tap(*pad, PadButton::Back);
  EXPECT_FALSE(canvas.enabled());
  tap(*pad, PadButton::Back);
  EXPECT_TRUE(canvas.enabled());
  tap(*pad, PadButton::Start);
  scene.game.runSeconds(0.5);
  EXPECT_EQ(uiState(), "Paused");
  tap(*pad, PadButton::Start);
  scene.game.runSeconds(0.5);
  EXPECT_EQ(uiState(), "Playing");
}

TEST_F(ControllerPlay, y_plays_the_run_again) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  tap(*pad, PadButton::A);
  scene.game.runSeconds(1);
  ASSERT_EQ(scene.state(), game::EGameModeState::Running);
  tap(*pad, PadButton::Y);
  scene.game.runSeconds(1.5);
  // A new run of the same scene, waiting for its first press.
  EXPECT_EQ(scene.game.activeScene(), game::SceneNames::TimeRun);
  EXPECT_EQ(scene.state(), game::EGameModeState::Waiting);
}

// The crash is told as the wolf's own pawn tells it.
void crash(RunScene& scene) {
  auto* pawn = scene.game.world().findComponent<game::ShuttlePawn>();
  ASSERT_NE(pawn, nullptr);
  engine::sendEvent(game::ShuttlePlayerController::Instance(scene.game.world())->gameObject(), &game::OnCrashReceiver::OnCrash, *pawn);
}

TEST_F(ControllerPlay, a_crash_shakes_the_controller_in_hand_unless_rumble_is_off) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  tap(*pad, PadButton::A);
  crash(scene);
  EXPECT_EQ(pad->rumbleCount(), 1);
  EXPECT_FLOAT_EQ(pad->lastRumbleStrength(), game::ControllerRumble::kCrash.Strength);
  game::GameSettings(scene.game.engine()).ChooseRumble(false);
  crash(scene);
  EXPECT_EQ(pad->rumbleCount(), 1);
}

TEST_F(ControllerPlay, a_controller_lying_by_while_the_player_uses_the_keys_never_shakes) {
  std::unique_ptr<VirtualPad> pad = plugIn();
  scene.input.setKeyDown(engine::Key::Space, true);
  scene.game.runFrames(2);
  crash(scene);
  EXPECT_EQ(pad->rumbleCount(), 0);
}

TEST_F(ControllerPlay, each_controller_style_is_told_apart_by_its_labels) {
  for (PadStyle style : {PadStyle::Xbox, PadStyle::PlayStation, PadStyle::Nintendo}) {
    std::unique_ptr<VirtualPad> pad = plugIn(style);
    tap(*pad, PadButton::B);
    EXPECT_EQ(scene.game.input().lastPadStyle(), style) << engine::nameOf(style);
  }
}

TEST_F(ControllerPlay, the_texts_name_the_button_of_what_the_player_used_last) {
  const auto welcome = [this] { return engine::translate(scene.game.world(), "Tutorial/Welcome"); };
  EXPECT_NE(welcome().find("Hold the mouse button"), std::string::npos) << welcome();
  scene.input.setKeyDown(engine::Key::Space, true);
  scene.game.runFrames(2);
  EXPECT_NE(welcome().find("Hold Space"), std::string::npos) << welcome();
  std::unique_ptr<VirtualPad> pad = plugIn(PadStyle::PlayStation);
  tap(*pad, PadButton::A);
  EXPECT_NE(welcome().find("Hold <sprite name=PadA_PlayStation>"), std::string::npos) << welcome();
}

}  // namespace
