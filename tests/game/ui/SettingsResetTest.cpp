// The settings page's reset: progress goes, the settings of this computer
// stay, and what the game uses agrees with what is stored.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/platform/PreferenceStore.h"
#include "game/app/App.h"
#include "game/app/ComfortSettings.h"
#include "game/app/GameSettings.h"
#include "game/audio/GameMusic.h"
#include "game/support/ScreenScene.h"
#include "game/ui/GUIResetBtn.h"

namespace {

using game_test::ScreenScene;

// One setting: how the player changes it before the reset, and how it reads
// after, stored on disk and as the game uses it.
struct ResetCase {
  const char* Setting;
  std::function<void(ScreenScene&)> Choose;
  std::function<std::string(const engine::PreferenceStore& onDisk)> Stored;
  std::function<std::string(ScreenScene&)> InPlay;
  std::string ExpectedAfterReset;  // both stored and in play
};

const engine::KeyCode kF = engine::InputSystem::keyCodeNamed("F").value();
const engine::KeyCode kG = engine::InputSystem::keyCodeNamed("G").value();

std::string Word(bool b) { return b ? "true" : "false"; }
game::ComfortSettings Comfort(ScreenScene& s) { return game::ComfortSettings(s.game.engine()); }
game::GameSettings Settings(ScreenScene& s) { return game::GameSettings(s.game.engine()); }
game::GameMusic& Music(ScreenScene& s) { return *game::GameMusic::Instance(s.game.world()); }

// A key of the store as saved, or "<none>".
std::function<std::string(const engine::PreferenceStore&)> Key(const char* key) {
  return [key](const engine::PreferenceStore& onDisk) { return onDisk.getString(key, "<none>"); };
}

// A sound switch of the record as saved.
std::function<std::string(const engine::PreferenceStore&)> AudioSwitch(const char* field) {
  return [field](const engine::PreferenceStore& onDisk) {
    return Word(nlohmann::json::parse(onDisk.getString(game::App::kKeyAppData))["Audio"][field].get<bool>());
  };
}

bool IsWindHeard(ScreenScene& s) {
  const engine::GameObject* wind = s.game.world().findObject("AmbientSound");
  const auto* source = wind ? wind->getComponent<engine::ProceduralAudioSource>() : nullptr;
  return Music(s).bPlayAmbient() && source && source->enabled();
}

const ResetCase kResetCases[] = {
    // The comfort settings and the other settings of this computer stay.
    {"reduce motion", [](ScreenScene& s) { Comfort(s).ChooseReduceMotion(true); }, Key("ReduceMotion"),
     [](ScreenScene& s) { return Word(Comfort(s).IsMotionReduced()); }, "true"},
    {"interface size", [](ScreenScene& s) { Comfort(s).ChooseInterfaceSize(150); }, Key("InterfaceSize"),
     [](ScreenScene& s) { return std::to_string(Comfort(s).InterfaceSize()); }, "150"},
    {"hold-free", [](ScreenScene& s) { Comfort(s).ChooseHoldFree(true); }, Key("HoldFree"),
     [](ScreenScene& s) { return Word(s.input.isHoldFree()); }, "true"},
    {"hold key", [](ScreenScene& s) { Comfort(s).ChooseHoldKey(kF); }, Key("HoldKey"),
     [](ScreenScene& s) { return engine::InputSystem::keyCodeName(s.input.holdKey()); }, "F"},
    {"pause key", [](ScreenScene& s) { Comfort(s).ChoosePauseKey(kG); }, Key("PauseKey"),
     [](ScreenScene& s) { return engine::InputSystem::keyCodeName(Comfort(s).PauseKey()); }, "G"},
    {"language", [](ScreenScene& s) { Settings(s).ChooseLanguage("fr"); }, Key("Language"),
     [](ScreenScene& s) { return Settings(s).CurrentLanguage(); }, "fr"},
    {"fullscreen", [](ScreenScene& s) { Settings(s).ChooseFullscreen(true); }, Key("Fullscreen"),
     [](ScreenScene& s) { return Word(Settings(s).IsFullscreen()); }, "true"},
    {"controller's rumble", [](ScreenScene& s) { Settings(s).ChooseRumble(false); }, Key("Rumble"),
     [](ScreenScene& s) { return Word(Settings(s).IsRumbleOn()); }, "false"},
    {"reminders", [](ScreenScene& s) { Settings(s).ChooseReminders(true); }, Key("Reminders"),
     [](ScreenScene& s) { return Word(Settings(s).AreRemindersOn()); }, "true"},
    // The sound switches are the record's: a new player's, on and heard.
    {"music", [](ScreenScene& s) { Music(s).bPlayMusic(false); }, AudioSwitch("bMusicOn"),
     [](ScreenScene& s) { return Word(Music(s).bPlayMusic()); }, "true"},
    {"effects", [](ScreenScene& s) { Music(s).bPlayAudioEffect(false); }, AudioSwitch("bEffectOn"),
     [](ScreenScene& s) { return Word(game::GameMusic::IsAudioEffectOn(s.game.world())); }, "true"},
    {"ambient", [](ScreenScene& s) { Music(s).bPlayAmbient(false); }, AudioSwitch("bAmbientOn"),
     [](ScreenScene& s) { return Word(IsWindHeard(s)); }, "true"},
};

TEST(SettingsReset, each_setting_is_stored_and_used_as_a_reset_leaves_it) {
  ScreenScene scene(game::SceneNames::Menu);
  OpenSettings(scene);
  for (const ResetCase& row : kResetCases) row.Choose(scene);
  scene.game.runSeconds(1);  // the music's hand-over has ended: it is silent

  auto* reset = scene.game.world().findComponent<game::GUIResetBtn>();
  ASSERT_NE(reset, nullptr);
  reset->OnPress();
  reset->OnPress();
  scene.game.runFrames(1);

  engine::PreferenceStore onDisk(scene.game.preferences().file());
  ASSERT_TRUE(onDisk.load());
  for (const ResetCase& row : kResetCases) {
    SCOPED_TRACE(row.Setting);
    EXPECT_EQ(row.Stored(onDisk), row.ExpectedAfterReset) << "stored";
    EXPECT_EQ(row.InPlay(scene), row.ExpectedAfterReset) << "in play";
  }
}

}  // namespace
