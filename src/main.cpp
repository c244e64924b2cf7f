// Tundrel's launcher: the command line, the window loop and the headless loop.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/FrameStatistics.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebBrowser.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WindowRenderBackend.h"
#include "engine/services/PackGameService.h"
#include "game/GameAssembly.h"
#include "game/RunReport.h"
#include "game/scenes/Scenes.h"
#include "launcher/AssetsCheck.h"
#include "launcher/CommandLine.h"
#include "launcher/ShownFrames.h"

namespace {

using launcher::kHeadlessFrameSeconds;
using launcher::LaunchOptions;

// --- the run ------------------------------------------------------------------

long peakResidentKilobytes() {
  // Zeroed first, so that a failed call would report 0 and not leftover memory. The figure is the
  // highest the whole process has reached so far, not its present use.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

nlohmann::ordered_json frameTimesJson(const engine::FrameStatistics& frames) {
  // The figures are in milliseconds, because both loops convert before they add a frame.
  return {{"mean", frames.mean()}, {"p50", frames.percentile(0.5)}, {"p99", frames.percentile(0.99)},
          {"max", frames.max()}};
}

template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
  // A missing figure is written as null and not left out, so the report has the same keys for
  // every run.
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json musicHeldJson(const game::RunReport& run) {
  nlohmann::ordered_json spans = nlohmann::ordered_json::array();
  // Each span becomes a pair of its start and end. With no spans the result is an empty array,
  // distinct from the null that writeReport() puts there when no sound was mixed.
  for (const auto& [from, to] : run.musicHeld) spans.push_back({from, to});
  return spans;
}

// Rounded to a hundredth of a decibel: the report is read by people too.
std::optional<double> roundedDecibels(std::optional<double> decibels) {
  // Empty stays empty and ends up as null in the report; -3.14159 becomes -3.14.
  if (!decibels) return std::nullopt;
  return std::round(*decibels * 100.0) / 100.0;
}

bool reportNotWritten(const std::string& destination, const std::string& why) {
  const std::string where = destination == "-" ? "standard output" : destination;
  std::fprintf(stderr, "tundrel: cannot write the report to %s: %s\n", where.c_str(), why.c_str());
  return false;
}

// The report to standard output ("-") or to a file; false, with one line
// saying why, when it did not all get there (a full disk, a closed output).
bool writeText(const std::string& destination, const std::string& text) {
  std::string why;
  if (destination != "-") return engine::writeWholeFile(destination, text, why) || reportNotWritten(destination, why);
  const bool bWritten = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  return bWritten || reportNotWritten(destination, std::strerror(errno));
}

// A window's run adds what the player's eye got (ShownFrames).
bool writeReport(const std::string& destination, engine::Engine& engine, std::uint64_t seed,
                 const engine::FrameStatistics& frames, const launcher::ShownFrames* shown, const game::RunReport& run,
                 const engine::AudioSystem& audio) {
  // Sound figures only for a run whose sound was mixed.
  const bool bMixed = audio.framesMixed() > 0;
  nlohmann::ordered_json report = {
      {"scene", run.scene},
      {"seed", seed},
      {"frames", engine.time().frameCount()},
      {"game_seconds", engine.time().time()},
      {"mode_state", orNull(run.modeState)},
      {"territory", orNull(run.territory)},
      {"score", orNull(run.score)},
      {"best_score", orNull(run.bestScore)},
      {"distance_m", orNull(run.distanceMetres)},
      {"max_altitude", orNull(run.maxAltitude)},
      {"jumps", orNull(run.jumps)},
      {"great_jumps", orNull(run.greatJumps)},
      {"fevers", orNull(run.fevers)},
      {"crashes", orNull(run.crashes)},
      {"stars", orNull(run.stars)},
      {"boosts", orNull(run.boosts)},
      {"cloud_touches", orNull(run.cloudTouches)},
      {"objective_level", orNull(run.objectiveLevel)},
      {"runs_started", orNull(run.runsStarted)},
      {"runs_finished", orNull(run.runsFinished)},
      {"ui_state", orNull(run.uiState)},
      {"signed_in", run.signedIn},
      {"rank_text", orNull(run.rankText)},
      {"frame_ms", frameTimesJson(frames)},
      {"peak_rss_kb", peakResidentKilobytes()},
      {"log_errors", engine::Log::errorCount()},
      {"audio_peak_dbfs", orNull(roundedDecibels(audio.peakDbfs()))},
      {"audio_effects_played", bMixed ? nlohmann::ordered_json(audio.mixer().startedCount(engine::AudioGroup::Effects))
                                      : nlohmann::ordered_json(nullptr)},
      {"audio_music_held", bMixed ? musicHeldJson(run) : nlohmann::ordered_json(nullptr)},
  };
  if (shown) shown->addTo(report, audio.underrunCount());
  return writeText(destination, report.dump(2) + "\n");
}

// Takes the run's one screenshot when its frame comes: the frame at --at
// seconds, or the last one.
class ScreenshotTaker {
 public:
  // Only a reference to render is kept, so the render system must be made first and outlive the
  // taker, as it does in both loops.
  ScreenshotTaker(const LaunchOptions& options, engine::RenderSystem& render)
      : m_Path(options.screenshot), m_At(options.screenshotAt), m_Render(render) {}

  void afterFrame(double unscaledSeconds) {
    // The small tolerance absorbs rounding in the summed frame times: sixty steps of 1/60 can come
    // to just under 1, and --at 1 should not slip to the next frame for that. Without --at this
    // never fires and the picture is left to atEnd().
    if (m_Path && !m_bTaken && m_At && unscaledSeconds + 1e-9 >= *m_At) take();
  }
  void atEnd() {
    // This also serves an --at that lies beyond the end of the run: the last frame is taken
    // instead.
    if (m_Path && !m_bTaken) take();
  }
  bool failed() const { return m_bFailed; }

 private:
  void take() {
    m_bTaken = true;
    std::string why;
    m_bFailed = !m_Render.saveScreenshot(*m_Path, why);
    if (m_bFailed) std::fprintf(stderr, "tundrel: cannot write the screenshot to %s: %s\n", m_Path->c_str(), why.c_str());
  }

  std::optional<std::string> m_Path;
  std::optional<double> m_At;
  engine::RenderSystem& m_Render;
  bool m_bTaken = false;
  bool m_bFailed = false;
};

// As fast as the machine runs, 1/60 s of game a frame, nothing drawn but the
// screenshot asked for.
int runHeadless(engine::Engine& engine, const LaunchOptions& options, engine::FrameStatistics& frames,
                engine::RecordingAudioOutput* audioOut, std::optional<engine::InputScript>& script) {
  engine::RenderSystem render(engine, std::make_unique<engine::NullRenderBackend>());
  ScreenshotTaker screenshot(options, render);
  const std::int64_t count = launcher::headlessFrameCount(options);
  engine::InputSystem* input = engine.world().service<engine::InputSystem>();
  for (std::int64_t frame = 0; frame < count && !engine.isQuitRequested(); ++frame) {
    if (script && input) {
      const engine::Screen& screen = engine.screen();
      script->playUntil(engine.time().unscaledTime(), *input,
                        {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }
    engine.runFrame(kHeadlessFrameSeconds);
    frames.add(engine.lastSimulationSeconds() * 1000.0);
    screenshot.afterFrame(engine.time().unscaledTime());
  }
  screenshot.atEnd();
  if (audioOut && !audioOut->finish()) {
    std::fprintf(stderr, "tundrel: cannot write the sound to %s\n", options.audioOut->c_str());
    return 1;
  }
  return screenshot.failed() ? 1 : 0;
}

// A headless run's report waits this long at most for the pack's server to
// answer the calls still under way (the sign-in, the run's score, the rank),
// so that signed_in and rank_text tell what the server said; a server that
// does not answer holds the end of the run no longer.
constexpr std::chrono::seconds kPackAnswersWait{3};

void waitForPackAnswers(game::GameAssembly& game) {
  engine::PackGameService* pack = game.pack();
  if (pack && !pack->settle(kPackAnswersWait)) {
    engine::Log::warning("[Pack] the server did not answer within " + std::to_string(kPackAnswersWait.count()) +
                         " s: the report tells what the game knew by then");
  }
}

// Sleeps out the rest of the frame the game's target frame rate allows; a
// target of 0 or less leaves pacing to the display's vertical sync.
void paceFrame(engine::Engine& engine, std::chrono::steady_clock::time_point frameStart) {
  const int target = engine.time().targetFrameRate();
  if (target <= 0) return;
  // The deadline counts from the start of the frame, so the time already spent on the frame is
  // part of it. At a target of 60 it lies 16.67 ms after frameStart: the sleep aims at about 15.17
  // ms and the loop below yields through the last 1.5 ms.
  const auto frameEnd = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(1.0 / target));
  // Sleep most of the wait, then spin the last moment: sleeps overshoot.
  constexpr auto kSpin = std::chrono::microseconds(1500);
  // With 1.5 ms or less to go the sleep is skipped, and a frame that has overrun its deadline
  // passes straight through the loop too.
  if (frameEnd - std::chrono::steady_clock::now() > kSpin) std::this_thread::sleep_until(frameEnd - kSpin);
  while (std::chrono::steady_clock::now() < frameEnd) std::this_thread::yield();
}

double secondsOf(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

int runWindowed(engine::Engine& engine, const LaunchOptions& options, engine::FrameStatistics& frames,
                launcher::ShownFrames& shown) {
  engine::WindowSettings settings;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  std::unique_ptr<engine::Window> window = engine::Window::open(engine, settings);
  std::unique_ptr<engine::WindowRenderBackend> backend = window ? engine::WindowRenderBackend::create(*window, 2, options.drawScale)
                                                                : nullptr;
  if (!backend) {
    std::fprintf(stderr, "tundrel: cannot open the game window (is there a display?); --headless runs without one\n");
    return 1;
  }
  // Full screen once the drawing has its window: a renderer may make the
  // window anew, at its old place, and without a window manager nobody
  // would move it.
  if (options.fullscreen) window->setFullscreen(true);
  window->setFocusCallback([&engine](bool focused) { engine.sendApplicationFocus(focused); });
  window->setPauseCallback([&engine](bool paused) { engine.sendApplicationPause(paused); });
  if (engine::InputSystem* input = engine.world().service<engine::InputSystem>()) {
    window->addEventListener([input](const SDL_Event& event) { input->handleEvent(event); });
  }
  engine::RenderSystem render(engine, std::move(backend));
  ScreenshotTaker screenshot(options, render);

  // A window stays open until it is closed, unless a length was asked for.
  const bool bLimited = options.frames || options.seconds;
  const std::int64_t frameLimit = bLimited ? launcher::headlessFrameCount(options) : 0;
  auto previousStart = std::chrono::steady_clock::now();
  for (std::int64_t frame = 0; !engine.isQuitRequested() && (!bLimited || frame < frameLimit); ++frame) {
    const auto frameStart = std::chrono::steady_clock::now();
    window->pumpEvents();
    engine.runFrame(secondsOf(frameStart - previousStart));
    previousStart = frameStart;
    frames.add(engine.lastSimulationSeconds() * 1000.0);
    const auto shownAt = std::chrono::steady_clock::now();
    shown.add(secondsOf(shownAt.time_since_epoch()), engine.lastDrawSeconds() * 1000.0,
              secondsOf(shownAt - frameStart) * 1000.0);
    screenshot.afterFrame(engine.time().unscaledTime());
    paceFrame(engine, frameStart);
  }
  screenshot.atEnd();
  return screenshot.failed() ? 1 : 0;
}

// Another game has the data folder: one line, and in a window's place a
// message box, since a player who clicked the menu entry sees no terminal.
int refuseSecondGame(const std::string& why, bool bHeadless) {
  const std::string text = "tundrel: " + why + "; only one game at a time can use a data folder";
  std::fprintf(stderr, "%s\n", text.c_str());
  if (!bHeadless) engine::showMessageBox("Tundrel is already running", text.substr(std::strlen("tundrel: ")));
  return 1;
}

// An assets folder that lacks files would play blank pictures and silence:
// one line, then every file it lacks, and in a window's place a message box
// (naming the first few), since a player who clicked the menu entry sees no terminal.
int refuseIncompleteAssets(const std::vector<std::string>& missing, bool bHeadless) {
  const std::string lacks = engine::format("the assets folder {0} lacks {1} of the game's {2} files",
                                           engine::assetsFolder().string(), missing.size(),
                                           launcher::gameAssetFiles().size());
  const std::string remedy = "install the game again, or set TUNDREL_ASSETS_DIR to a whole assets folder";
  std::fprintf(stderr, "tundrel: %s; %s:\n", lacks.c_str(), remedy.c_str());
  for (const std::string& file : missing) std::fprintf(stderr, "  %s\n", file.c_str());
  if (bHeadless) return 1;
  // The box does not wrap its lines: one a file, and the first few only.
  constexpr std::size_t kMostFilesInTheBox = 8;
  std::string text = "T" + lacks.substr(1) + ":\n";
  for (std::size_t index = 0; index < std::min(missing.size(), kMostFilesInTheBox); ++index) {
    text += "    " + missing[index] + "\n";
  }
  if (missing.size() > kMostFilesInTheBox) text += engine::format("    and {0} more\n", missing.size() - kMostFilesInTheBox);
  engine::showMessageBox("Tundrel is not whole", text + "\nI" + remedy.substr(1) + ".");
  return 1;
}

// A path a player gave, as much of it as a message shows.
constexpr std::size_t kMostShownPathBytes = 200;

// A bad command line: one line saying why, and status 2.
int refuse(const std::string& why) {
  std::fprintf(stderr, "tundrel: %s (tundrel --help shows how to call it)\n", why.c_str());
  return 2;
}

// A standard stream the game was started without gets /dev/null in its
// place, opened so that writing to it still fails (standard output for
// reading): else the first file the game opens would take its number, and a
// report or a log line meant for the terminal would land in that file.
void fillClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int placeholder = ::open("/dev/null", stream == STDERR_FILENO ? O_WRONLY : O_RDONLY);
    if (placeholder >= 0 && placeholder != stream) {
      ::dup2(placeholder, stream);
      ::close(placeholder);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  fillClosedStandardStreams();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const launcher::CommandLine commandLine = launcher::parseCommandLine(args);
  if (commandLine.bHelp) {
    std::fputs(launcher::kUsage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!commandLine.options) return refuse(commandLine.error);
  const LaunchOptions& options = *commandLine.options;
  std::string error;
  std::optional<engine::InputScript> script;
  if (options.input && !(script = engine::InputScript::load(*options.input, error))) {
    return refuse("--input " + error);
  }

  const std::uint64_t seed = options.seed.value_or(
      options.headless ? 1 : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  if (!options.scene.empty() && !game::IsGameScene(options.scene)) {
    return refuse("--scene takes one of Startup, Menu, TimeRun, InfiniteRun, Tutorial, not '" + options.scene + "'");
  }

  std::optional<engine::DataFolder> dataFolder = engine::DataFolder::resolve(options.dataDir);
  if (dataFolder && options.report) {
    if (const std::string clash = launcher::reportOverwritesKeptFile(*options.report, dataFolder->root(),
                                                                     game::GameAssembly::keptFileNames());
        !clash.empty()) {
      return refuse(clash);
    }
  }
  // What the run writes at its end is checked now, not after a run played for nothing.
  for (const auto& [flag, path] : {std::pair{"--report", options.report}, std::pair{"--screenshot", options.screenshot}}) {
    if (!path || *path == "-") continue;
    if (const std::string why = launcher::whyCannotWrite(*path); !why.empty()) {
      return refuse(std::string(flag) + " cannot write to " + engine::printableText(*path, kMostShownPathBytes) + ": " + why);
    }
  }

  // Sound: the device in the window; a headless run mixes only for
  // --audio-out, exactly the frames it simulates.
  engine::RecordingAudioOutput* audioOut = nullptr;
  std::unique_ptr<engine::AudioOutput> sound;
  if (options.audioOut) {
    auto file = std::make_unique<engine::WavFileWriter>(*options.audioOut);
    if (!file->isOpen()) return refuse("--audio-out cannot write to " + *options.audioOut);
    auto recording = std::make_unique<engine::RecordingAudioOutput>(std::move(file));
    audioOut = recording.get();
    sound = std::move(recording);
  }
  // Without its pictures and texts there is no game to show; the error logged says where they were looked for.
  if (engine::assetsFolder().empty()) return 1;
  if (const std::vector<std::string> missing = launcher::missingAssetFiles(engine::assetsFolder()); !missing.empty()) {
    return refuseIncompleteAssets(missing, options.headless);
  }
  std::string unusable;
  if (!dataFolder) {
    std::fprintf(stderr, "tundrel: there is no data folder to use: neither XDG_DATA_HOME (an absolute path) nor HOME "
                         "is set; give one with --data-dir DIR\n");
    return 1;
  }
  if (!dataFolder->ensureExists(unusable)) {
    std::fprintf(stderr, "tundrel: cannot use the data folder %s: %s\n",
                 engine::printableText(dataFolder->root().string(), kMostShownPathBytes).c_str(), unusable.c_str());
    return 1;
  }
  // Held until the game ends, so that no other game writes over this one's record.
  std::string lockRefused;
  const std::optional<engine::FolderLock> folderLock = engine::FolderLock::take(dataFolder->root(), lockRefused);
  if (!folderLock) return refuseSecondGame(lockRefused, options.headless);
  game::GameAssembly game({
      .Seed = seed,
      .DataFolder = dataFolder->root(),
      .bHeadless = options.headless,
      .Screen = {options.windowWidth, options.windowHeight, 1.0f},
      .Language = options.language,
      .bAnalyticsInMemory = false,
      .Sound = std::move(sound),
      .bAutopilot = options.autopilot,
      .bControllers = !options.headless || (script && script->drivesController()),
      .PackServer = options.packServer.value_or(""),
  });
  // A drawing not kept from an earlier launch is drawn beside the game (a
  // screenshot waits for it), so a scene's first frames come at once.
  engine::TextureCache::rasteriseInBackground(true);
  game.launch(options.scene);
  engine::Engine& engine = game.engine();

  engine::FrameStatistics frames;
  launcher::ShownFrames shown;
  const int status = options.headless ? runHeadless(engine, options, frames, audioOut, script)
                                       : runWindowed(engine, options, frames, shown);
  if (options.headless) waitForPackAnswers(game);
  const game::RunReport run = game::RunReport::collect(engine);
  game.quit();
  if (options.report && !writeReport(*options.report, engine, seed, frames, options.headless ? nullptr : &shown, run,
                                     game.audio())) return 1;
  // The save on the way out was the last chance: the player is told.
  if (const std::string& failure = game.preferences().saveFailure(); !failure.empty()) {
    std::fprintf(stderr, "tundrel: your progress is not saved: %s\n", failure.c_str());
    return 1;
  }
  return status;
}
