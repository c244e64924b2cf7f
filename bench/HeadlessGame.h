#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "game/GameAssembly.h"
#include "game/app/App.h"

// The game as the headless launcher assembles it, for a player who has done
// the tutorials, in a data folder of its own; the autopilot plays when asked,
// and the sound goes where asked (nowhere without an output).
struct HeadlessGame {
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr const char* kReturningPlayer =
      R"({"Version":3,"Tuto":{"bNeedTuto":false,"bShowInGameTuto":false}})";

  explicit HeadlessGame(std::uint64_t seed, bool bAutopilot = false, std::unique_ptr<engine::AudioOutput> sound = {})
      : folder(MadeFolder(seed)),
        assembly({.Seed = seed,
                  .DataFolder = folder.root(),
                  .bHeadless = true,
                  .Screen = {},
                  .Language = "en",
                  .bAnalyticsInMemory = false,
                  .Sound = std::move(sound),
                  .bAutopilot = bAutopilot}) {
    assembly.preferences().setString(game::App::kKeyAppData, kReturningPlayer);
  }
  ~HeadlessGame() {
    assembly.quit();
    std::filesystem::remove_all(folder.root());
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void launch(const std::string& scene) { assembly.launch(scene); }
  void frame() { engine.runFrame(kFrameSeconds); }
  // Replays a script for the given seconds of the run, as the headless
  // launcher does with --input and --seconds: each frame gets the events due
  // by its start.
  void play(engine::InputScript& script, double seconds) {
    const auto frames = std::llround(seconds / kFrameSeconds);
    for (long long i = 0; i < frames; ++i) {
      const engine::Screen& screen = engine.screen();
      script.playUntil(engine.time().unscaledTime(), input,
                       {static_cast<float>(screen.width), static_cast<float>(screen.height)});
      frame();
    }
  }

  // The game's own lines would drown the measures: only errors are printed,
  // from the first line of the launch.
  struct Silence {
    Silence() { engine::Log::setPrintLevel(engine::LogLevel::Error); }
    ~Silence() { engine::Log::setPrintLevel(engine::LogLevel::Info); }
  } silence;
  engine::DataFolder folder;
  game::GameAssembly assembly;
  engine::Engine& engine = assembly.engine();
  engine::InputSystem& input = assembly.input();
  engine::AudioSystem& audio = assembly.audio();

 private:
  static engine::DataFolder MadeFolder(std::uint64_t seed) {
    // The process's own folder: two benchmarks running at once on one
    // machine must not share (and remove) each other's saved game.
    const std::string name = "tundrel-bench-" + std::to_string(::getpid()) + "-" + std::to_string(seed);
    engine::DataFolder made(std::filesystem::temp_directory_path() / name);
    made.ensureExists();
    return made;
  }
};
