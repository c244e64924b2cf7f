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
#include "game/GameAssembly.h"
#include "game/app/App.h"
#include "game/common/SceneNames.h"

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
  std::size_t countContaining(engine::LogLevel level, std::string_view words) const {
    return static_cast<std::size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const auto& entry) {
      return entry.first == level && entry.second.find(words) != std::string::npos;
    }));
  }
  std::size_t count(engine::LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(m_Lines.begin(), m_Lines.end(), [level](const auto& entry) { return entry.first == level; }));
  }
  void clear() { m_Lines.clear(); }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> m_Lines;
};

// The game as the headless launcher assembles it (GameAssembly), in a data
// folder of its own, speaking English, with analytics kept in memory and no
// sound device. Nothing
// is loaded until launch(). Frames are 1/60 s long. Everything goes with the
// fixture.
// Whether the game listens to game controllers (a window's game does).
enum class Controllers { Ignored, Listened };

class GameFixture {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit GameFixture(std::uint64_t seed = 1, Controllers controllers = Controllers::Ignored)
      : m_Game({.Seed = seed,
                .DataFolder = m_Folder.path(),
                .bHeadless = true,
                .Screen = {},
                .Language = "en",
                .bAnalyticsInMemory = true,
                .bAutopilot = false,
                .bControllers = controllers == Controllers::Listened}) {}

  engine::Engine& engine() { return m_Game.engine(); }
  engine::World& world() { return m_Game.engine().world(); }
  engine::PreferenceStore& preferences() { return m_Game.preferences(); }
  engine::Analytics& analytics() { return m_Game.analytics(); }
  engine::InputSystem& input() { return m_Game.input(); }
  engine::AudioSystem& audio() { return m_Game.audio(); }
  const LogRecorder& log() const { return m_Log; }
  LogRecorder& log() { return m_Log; }
  const std::filesystem::path& dataFolder() const { return m_Folder.path(); }
  std::vector<std::string> dataFolderEntries() const { return m_Folder.entryNames(); }

  // Leaves the record as an earlier launch would have: in prefs.json on disk.
  void storeRecord(std::string_view json) {
    preferences().setString(game::App::kKeyAppData, std::string(json));
    preferences().save();
  }
  // The record as it is on disk now (a save in the background done), read
  // back by a store of its own.
  std::string recordOnDisk() {
    preferences().waitForBackgroundSave();
    engine::PreferenceStore reader(m_Folder / "prefs.json");
    reader.load();
    return reader.getString(game::App::kKeyAppData, "<none>");
  }

  // Starts the game as a launch does: the start-up scene, then its first
  // frame, at the end of which the first game scene loads.
  void launch(std::string_view launchScene = {}) {
    m_Game.launch(std::string(launchScene));
    runFrames(1);
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) engine().runFrame(kFrameSeconds);
  }
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

  const std::string& activeScene() { return engine().scenes().activeSceneName(); }

 private:
  platform_test::TempFolder m_Folder;
  LogRecorder m_Log;
  game::GameAssembly m_Game;
};

}  // namespace game_test
