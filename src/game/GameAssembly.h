#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebBrowser.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Localization.h"
#include "engine/services/PackGameService.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/InterfaceInput.h"

namespace game {

// The game put together as a launch makes it: the engine; the preference
// store "prefs.json" of the data folder; analytics; the game's texts in the
// player's language; input, with the interface reading it first so that a
// touch on a button is for the button and not the wolf; physics; the web
// browser; the desktop's notifications; tweens; the pack's client when a server is named; sound; the game's scenes; and the autopilot when asked
// for. The
// launcher, the tests and the benchmarks all run this, so that what a test
// or a benchmark plays is what a player plays. Nothing is loaded until
// launch(). It provides the analytics, the texts and the pack's client to
// its engine, beside the systems, which provide themselves.
class GameAssembly {
 public:
  struct Settings {
    std::uint64_t Seed = 1;
    // Where everything the game keeps lives; it must exist.
    std::filesystem::path DataFolder{};
    // Headless, a run repeats exactly: its real-time clock is its frame
    // clock, and web pages are logged rather than opened.
    bool bHeadless = true;
    engine::Screen Screen{};
    // The language asked for; empty for the one the player chose in the
    // settings, else the system's.
    std::string Language{};
    // Analytics events are kept in memory (for tests to read back) rather
    // than written to the data folder.
    bool bAnalyticsInMemory = false;
    // Where the sound goes; without one, the sound device in a window and
    // nowhere in a headless run.
    std::unique_ptr<engine::AudioOutput> Sound{};
    // A bot plays, across every scene.
    bool bAutopilot = false;
    // Game controllers are listened to (a window always listens; a headless
    // run only when its script plays one, so that a pad left plugged in
    // never changes a headless run), with the mappings of the data folder's
    // "gamecontrollerdb.txt" when there is one.
    bool bControllers = false;
    // What runs the desktop's service manager for the reminders (tests: a
    // recording one); without one, the system's programs in a window and
    // nothing but log lines headless.
    engine::LocalNotifications::CommandRunner ServiceManager{};
    // The pack's server (checked already); empty for the one the settings
    // name, if any. Without one the game plays offline.
    std::string PackServer{};
  };

  explicit GameAssembly(Settings settings);
  // Quits (if not done yet), then takes the services and systems down.
  ~GameAssembly();
  GameAssembly(const GameAssembly&) = delete;
  GameAssembly& operator=(const GameAssembly&) = delete;

  engine::Engine& engine() { return m_Engine; }
  engine::PreferenceStore& preferences() { return m_Preferences; }
  engine::Analytics& analytics() { return m_Analytics; }
  engine::InputSystem& input() { return m_Input; }
  engine::InterfaceInput& interfaceInput() { return m_InterfaceInput; }
  engine::AudioSystem& audio() { return *m_Audio; }
  // The pack's client, or none when the game plays offline.
  engine::PackGameService* pack() { return m_Pack.get(); }

  // Opens the start-up scene, as a launch does; once its objects are made it
  // opens launchScene (a game scene's name), or the scene a new launch opens
  // when launchScene is empty.
  void launch(const std::string& launchScene);
  // Tells every component that the application quits, then destroys every
  // object; the systems stay until the assembly goes.
  void quit() { m_Engine.quit(); }

  // The names of the files the game keeps in its data folder (the record,
  // analytics, the lock, the pack's files, the reminders, the controllers'
  // mappings); the copies and temporaries beside each are named
  // "<name>.<label>-<...>".
  static std::vector<std::string> keptFileNames();

 private:
  engine::DataFolder m_DataFolder;
  engine::PreferenceStore m_Preferences;
  engine::Engine m_Engine;
  engine::Analytics m_Analytics;
  engine::Localization m_Localization;
  // Systems take their turns in the frame in the order they are made: input
  // first, then the interface's reading of it, then physics; at the frame's
  // end the tweens advance, then the frame's sound is mixed.
  engine::InputSystem m_Input;
  engine::InterfaceInput m_InterfaceInput;
  engine::PhysicsSystem m_Physics;
  engine::WebBrowser m_Browser;
  engine::LocalNotifications m_Notifications;
  engine::TweenSystem m_Tweens;
  // The pack's completions come at the frame's start, after the input.
  std::unique_ptr<engine::PackGameService> m_Pack;
  std::unique_ptr<engine::AudioSystem> m_Audio;
};

}  // namespace game
