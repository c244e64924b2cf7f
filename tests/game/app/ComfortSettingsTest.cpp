// The comfort settings: kept beside the other settings, and each doing what
// it says in a run.

#include "game/app/ComfortSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/app/PlayerControls.h"
#include "game/view/CameraShake.h"
#include "game/view/GameCamera.h"
#include "game/support/RunScene.h"

namespace {

using game::ComfortSettings;
using game_test::RunScene;

// Looked up once, before the first test runs, and shared by the tests that bind another key; F is
// no default, as the hold and pause keys start as Space and P.
const engine::KeyCode kF = engine::InputSystem::keyCodeNamed("F").value();

TEST(ComfortSettingsStore, every_setting_is_kept_and_a_stored_value_out_of_its_range_reads_as_its_default) {
  RunScene scene(game::SceneNames::TimeRun);
  ComfortSettings comfort(scene.game.engine());
  EXPECT_FALSE(comfort.IsMotionReduced());
  EXPECT_EQ(comfort.InterfaceSize(), 100);
  EXPECT_FALSE(comfort.IsHoldFree());
  EXPECT_EQ(comfort.HoldKey(), engine::InputSystem::keyCodeOf(engine::Key::Space));
  EXPECT_EQ(comfort.PauseKey(), engine::InputSystem::keyCodeOf(engine::Key::P));

  comfort.ChooseReduceMotion(true);
  comfort.ChooseInterfaceSize(150);
  comfort.ChooseHoldFree(true);
  EXPECT_TRUE(comfort.ChoosePauseKey(kF));
  // A refused key returns false and leaves the store alone, which is why HoldKey still reads as
  // missing below.
  EXPECT_FALSE(comfort.ChooseHoldKey(engine::InputSystem::keyCodeOf(engine::Key::Escape)))
      << "Escape always goes back";
  comfort.ChooseInterfaceSize(175);  // not a size the game offers: nothing changes
  // The fallback text is no value a setting could have, so a key that was never written can be
  // told from one that was.
  const auto stored = [&scene](const char* key) { return scene.game.preferences().getString(key, "<none>"); };
  EXPECT_EQ(stored("ReduceMotion"), "true");
  EXPECT_EQ(stored("InterfaceSize"), "150");
  EXPECT_EQ(stored("HoldFree"), "true");
  EXPECT_EQ(stored("PauseKey"), "F");
  EXPECT_EQ(stored("HoldKey"), "<none>");
  EXPECT_TRUE(scene.input.isHoldFree()) << "applied at once";

  // Written past ComfortSettings, as a hand edit would be. F was in play a moment ago, yet the
  // answer is P: a stored key that is not allowed reads as the default, not as the last good
  // choice. It also shows that the pause key follows the store at once, unlike the settings tested
  // next.
  scene.game.preferences().setString("PauseKey", "Escape");
  EXPECT_EQ(comfort.PauseKey(), engine::InputSystem::keyCodeOf(engine::Key::P));
}

// A setting the game asks every frame, as a launch finds it stored, and as
// the player changes it.
struct InPlayCase {
  const char* Key;
  const char* StoredAtLaunch;
  std::string InPlayAtLaunch;
  // Put into the store after the launch without going through ComfortSettings. It has to differ
  // from InPlayAtLaunch, or a second read of the store would go unnoticed.
  const char* StoredBehindItsBack;
  std::function<void(ComfortSettings&)> Choose;
  std::string InPlayAfterChoice;  // and stored so
  // Gives the setting as text, so that one test body can compare a flag and a size alike, and
  // compare both with the stored string.
  std::function<std::string(const ComfortSettings&)> InPlay;
};

std::string MotionInPlay(const ComfortSettings& comfort) { return comfort.IsMotionReduced() ? "true" : "false"; }
std::string SizeInPlay(const ComfortSettings& comfort) { return std::to_string(comfort.InterfaceSize()); }

TEST(ComfortSettingsStore, the_settings_in_play_are_read_from_the_store_once_and_follow_each_choice) {
  // In the third row 9000 is out of range and plays as 100, then 125 is slipped into the store and
  // ignored, then 125 is chosen. In the first and third rows the store thus already holds the
  // chosen value while the game still plays with another, so a choice that skipped its work
  // because the store agreed would fail.
  const InPlayCase cases[] = {
      {"ReduceMotion", "true", "true", "false", [](ComfortSettings& c) { c.ChooseReduceMotion(false); }, "false",
       MotionInPlay},
      {"InterfaceSize", "125", "125", "150", [](ComfortSettings& c) { c.ChooseInterfaceSize(150); }, "150", SizeInPlay},
      {"InterfaceSize", "9000", "100", "125", [](ComfortSettings& c) { c.ChooseInterfaceSize(125); }, "125",
       SizeInPlay},
  };
  for (const InPlayCase& row : cases) {
    SCOPED_TRACE(std::string(row.Key) + " stored as " + row.StoredAtLaunch);
    game_test::GameFixture game;
    game.storeRecord(game_test::kReturningPlayer);
    // Stored before the launch, because that is the value the game is expected to keep in play
    // from then on.
    game.preferences().setString(row.Key, row.StoredAtLaunch);
    game.launch(game::SceneNames::TimeRun);
    game.runFrames(1);
    ComfortSettings comfort(game.engine());
    EXPECT_EQ(row.InPlay(comfort), row.InPlayAtLaunch) << "as a launch finds it stored";
    game.preferences().setString(row.Key, row.StoredBehindItsBack);
    game.runFrames(1);
    EXPECT_EQ(row.InPlay(comfort), row.InPlayAtLaunch) << "the store is not read again";
    row.Choose(comfort);
    // A newly made ComfortSettings sees the choice made through another one, so the value in play
    // is not held in the single object but shared by those of one engine.
    EXPECT_EQ(row.InPlay(ComfortSettings(game.engine())), row.InPlayAfterChoice) << "a choice is in play at once";
    EXPECT_EQ(game.preferences().getString(row.Key, ""), row.InPlayAfterChoice);
  }
}

TEST(ComfortSettingsInRun, the_chosen_pause_key_pauses_and_p_no_longer_does) {
  RunScene scene(game::SceneNames::TimeRun);
  ComfortSettings comfort(scene.game.engine());
  comfort.ChoosePauseKey(kF);
  // P stays down for the rest of the test, so the first check shows that it is ignored and the
  // second can only be answered by F.
  scene.input.setKeyDown(engine::Key::P, true);
  scene.game.runFrames(1);
  EXPECT_FALSE(game::PlayerControls::AskedPause(scene.input, comfort.PauseKey()));
  scene.input.setKeyCodeDown(kF, true);
  scene.game.runFrames(1);
  EXPECT_TRUE(game::PlayerControls::AskedPause(scene.input, comfort.PauseKey()));
}

TEST(ComfortSettingsInRun, the_texts_name_each_key_the_player_binds_at_once) {
  RunScene scene(game::SceneNames::TimeRun);
  const auto text = [&scene](const char* term) { return engine::translate(scene.game.world(), term); };
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the key's name.
  EXPECT_EQ(text("Help/Controls").rfind("P pause", 0), 0u) << text("Help/Controls");
  ComfortSettings(scene.game.engine()).ChoosePauseKey(kF);
  EXPECT_EQ(text("Help/Controls").rfind("F pause", 0), 0u) << text("Help/Controls");

  scene.input.setKeyDown(engine::Key::Space, true);
  scene.game.runFrames(2);
  EXPECT_NE(text("Tutorial/Welcome").find("Hold Space"), std::string::npos) << text("Tutorial/Welcome");
  ComfortSettings(scene.game.engine()).ChooseHoldKey(kF);
  // The space after F keeps the search from matching a longer word that begins with F.
  EXPECT_NE(text("Tutorial/Welcome").find("Hold F "), std::string::npos) << text("Tutorial/Welcome");
}

// The camera's place over a few frames of a waiting run, where nothing else moves it.
std::vector<engine::Vector3> CameraPlacesAfterAShake(RunScene& scene) {
  // Starts one shake and notes the camera's position after each of ten frames. Whoever calls it
  // must choose the motion setting first, as the shake begins here.
  game::StartCameraShake(scene.game.world(), 0.5f);
  std::vector<engine::Vector3> places;
  for (int frame = 0; frame < 10; ++frame) {
    scene.game.runFrames(1);
    places.push_back(game::GameCamera::Singleton(scene.game.world())->transform().position());
  }
  return places;
}

TEST(ComfortSettingsInRun, with_motion_reduced_the_camera_never_shakes) {
  RunScene shaken(game::SceneNames::TimeRun);
  const std::vector<engine::Vector3> jolted = CameraPlacesAfterAShake(shaken);
  // It is enough that the first and last of the ten places differ; the path between them is not
  // checked.
  EXPECT_NE(jolted.front(), jolted.back()) << "a shake moves the camera";

  RunScene calm(game::SceneNames::TimeRun);
  ComfortSettings(calm.game.engine()).ChooseReduceMotion(true);
  const std::vector<engine::Vector3> still = CameraPlacesAfterAShake(calm);
  // All ten places must match the first exactly, with no tolerance, because a reduced shake is
  // meant to be none at all.
  for (const engine::Vector3& place : still) EXPECT_EQ(place, still.front());
}

// Everything a canvas of the run over the world shows lies inside the window.
void ExpectInsideItsCanvas(const engine::Canvas& canvas) {
  // The room and the corners are both in the canvas's own units, so the check holds whatever the
  // scale factor is. The half unit allowed on each side is for rounding.
  const engine::Vector2 room = canvas.size();
  for (const engine::Graphic* graphic : canvas.graphicsInDrawOrder()) {
    const auto* rect = graphic->gameObject().getComponent<engine::RectTransform>();
    // A graphic without a RectTransform has no corners to measure and is passed over.
    if (!rect) continue;
    for (const engine::Vector2 corner : rect->canvasCorners()) {
      EXPECT_GE(corner.x, -0.5f) << graphic->gameObject().name();
      EXPECT_LE(corner.x, room.x + 0.5f) << graphic->gameObject().name();
      EXPECT_GE(corner.y, -0.5f) << graphic->gameObject().name();
      EXPECT_LE(corner.y, room.y + 0.5f) << graphic->gameObject().name();
    }
  }
}

TEST(ComfortSettingsInRun, the_runs_texts_grow_to_the_size_chosen_and_stay_inside_a_small_window) {
  RunScene scene(game::SceneNames::TimeRun, game_test::kNewPlayer);
  // The window is made small before the first measurement, so that the ordinary scale and the
  // enlarged one belong to the same window.
  scene.game.engine().screen() = {800, 600, 1.0f};
  const auto* hud = scene.game.world().findObject("GUIScore")->getComponent<engine::Canvas>();
  scene.game.runFrames(1);
  const float ordinary = hud->scaleFactor();
  ComfortSettings(scene.game.engine()).ChooseInterfaceSize(150);
  // The canvas takes up the new size when a frame runs, so the scale is read only after one.
  scene.game.runFrames(1);
  // Size 150 means one and a half times the ordinary scale: a canvas at 0.5 would go to 0.75.
  EXPECT_FLOAT_EQ(hud->scaleFactor(), ordinary * 1.5f);
  for (const char* name : {"GUIScore", "GUIPrompt", "TutoCanvas"}) {
    const engine::GameObject* object = scene.game.world().findObject(name);
    // Stops the test if a canvas is missing, as the next line goes through the pointer.
    ASSERT_NE(object, nullptr) << name;
    ExpectInsideItsCanvas(*object->getComponent<engine::Canvas>());
  }
}

}  // namespace
