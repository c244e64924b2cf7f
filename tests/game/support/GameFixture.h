#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/common/SceneNames.h"
#include "game/scenes/Scenes.h"

namespace game_test {

// Every line logged while it lives, for tests that pin the game's own lines.
class LogRecorder {
 public:
  LogRecorder() {
    engine::Log::setListener([this](engine::LogLevel level, std::string_view line) {
      m_Lines.emplace_back(level, std::string(line));
    });
  }
  ~LogRecorder() { engine::Log::setListener({}); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  bool has(std::string_view line) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(), [line](const auto& entry) { return entry.second == line; });
  }
  std::size_t count(engine::LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(m_Lines.begin(), m_Lines.end(), [level](const auto& entry) { return entry.first == level; }));
  }
  void clear() { m_Lines.clear(); }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> m_Lines;
};

// A game as the headless launcher runs it, in a data folder of its own: an
// engine whose real-time clock is the unscaled clock (so runs repeat), the
// preference store "prefs.json" of that folder, analytics kept in memory, and
// the game's scenes registered. Nothing is loaded until launch(). Frames are
// 1/60 s long. Everything goes with the fixture.
class GameFixture {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit GameFixture(std::uint64_t seed = 1)
      : m_Preferences(m_Folder / "prefs.json"), m_Engine(seed) {
    engine::Time& time = m_Engine.time();
    time.setRealClock([&time] { return time.unscaledTime(); });
    m_Preferences.load();
    m_Engine.setPreferences(&m_Preferences);
    engine::Analytics::setInstance(&m_Analytics);
    game::registerScenes(m_Engine.scenes());
    // The run kind chosen in the menu outlives scenes, and so would outlive a test.
    game::Game::s_eGameMode = game::EGameMode::Classic;
  }
  ~GameFixture() { engine::Analytics::setInstance(nullptr); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  engine::Engine& engine() { return m_Engine; }
  engine::World& world() { return m_Engine.world(); }
  engine::PreferenceStore& preferences() { return m_Preferences; }
  engine::Analytics& analytics() { return m_Analytics; }
  const LogRecorder& log() const { return m_Log; }
  LogRecorder& log() { return m_Log; }
  const std::filesystem::path& dataFolder() const { return m_Folder.path(); }
  std::vector<std::string> dataFolderEntries() const { return m_Folder.entryNames(); }

  // Leaves the record as an earlier launch would have: in prefs.json on disk.
  void storeRecord(std::string_view json) {
    m_Preferences.setString(game::App::kKeyAppData, std::string(json));
    m_Preferences.save();
  }
  // The record as it is on disk now, read back by a store of its own.
  std::string recordOnDisk() const {
    engine::PreferenceStore reader(m_Preferences.file());
    reader.load();
    return reader.getString(game::App::kKeyAppData, "<none>");
  }

  // Starts the game as a launch does: the start-up scene, then its first
  // frame, at the end of which the first game scene loads.
  void launch(std::string_view launchScene = {}) {
    m_Engine.scenes().setLaunchScene(std::string(launchScene));
    m_Engine.scenes().loadSceneNow(game::SceneNames::Startup);
    runFrames(1);
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.runFrame(kFrameSeconds);
  }
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  const std::string& activeScene() { return m_Engine.scenes().activeSceneName(); }

 private:
  platform_test::TempFolder m_Folder;
  LogRecorder m_Log;
  engine::PreferenceStore m_Preferences;
  engine::Analytics m_Analytics;
  engine::Engine m_Engine;
};

}  // namespace game_test
