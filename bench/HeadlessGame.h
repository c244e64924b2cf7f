#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/App.h"
#include "game/common/SceneNames.h"
#include "game/scenes/Scenes.h"

// The game as the headless launcher runs it, for a player who has done the
// tutorials, in a data folder of its own.
struct HeadlessGame {
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr const char* kReturningPlayer =
      R"({"Version":3,"Tuto":{"bNeedTuto":false,"bShowInGameTuto":false}})";

  explicit HeadlessGame(std::uint64_t seed)
      : folder(std::filesystem::temp_directory_path() / ("tundrel-bench-" + std::to_string(seed))),
        preferences(folder.pathOf("prefs.json")),
        engine(seed),
        analytics(folder) {
    folder.ensureExists();
    preferences.setString(game::App::kKeyAppData, kReturningPlayer);
    engine.time().setRealClock([this] { return engine.time().unscaledTime(); });
    engine.setPreferences(&preferences);
    engine::Analytics::setInstance(&analytics);
    game::registerScenes(engine.scenes());
    // The game's own lines would drown the measures.
    engine::Log::setListener([](engine::LogLevel, std::string_view) {});
  }
  ~HeadlessGame() {
    engine.quit();
    engine::Log::setListener({});
    engine::Analytics::setInstance(nullptr);
    std::filesystem::remove_all(folder.root());
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void launch(const std::string& scene) {
    engine.scenes().setLaunchScene(scene);
    engine.scenes().loadSceneNow(game::SceneNames::Startup);
  }
  void frame() { engine.runFrame(kFrameSeconds); }

  engine::DataFolder folder;
  engine::PreferenceStore preferences;
  engine::Engine engine;
  engine::Analytics analytics;
  // They go before the game's objects, as they do when the launcher quits.
  engine::InputSystem input{engine};
  engine::PhysicsSystem physics{engine};
  engine::TweenSystem tweens{engine};
};
