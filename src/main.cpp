// Tundrel's launcher: the command line, the window loop and the headless loop.

#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStatistics.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebBrowser.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRenderBackend.h"
#include "game/Autopilot.h"
#include "game/GameAssembly.h"
#include "game/RunReport.h"
#include "game/app/GameSettings.h"
#include "game/scenes/Scenes.h"

namespace {

// The step is fixed, so a headless run covers the same game time on a fast or slow machine: 60
// frames make one second.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr double kDefaultHeadlessSeconds = 60.0;
constexpr const char* kUsage =
    "usage: tundrel [--scene NAME] [--data-dir DIR] [--lang CODE] [--seed N] [--window WxH] [--fullscreen]\n"
    "       tundrel --headless [--scene NAME] [--seconds S | --frames N] [--autopilot] [--seed N]\n"
    "               [--report FILE|-] [--screenshot FILE.png [--at SECONDS]] [--window WxH] [--data-dir DIR]\n"
    "               [--audio-out FILE.wav] [--input FILE]\n";

// What the command line asked for. An empty optional means that the option was not given, which
// lets parseCommandLine() check combinations and lets main() and the loops choose their own
// defaults.
struct LaunchOptions {
  bool headless = false;
  std::string scene;
  std::string dataDir;
  std::string language;
  std::optional<std::uint64_t> seed;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::optional<double> seconds;
  std::optional<std::int64_t> frames;
  bool autopilot = false;
  std::optional<std::string> report;
  std::optional<std::string> screenshot;
  std::optional<double> screenshotAt;
  std::optional<std::string> audioOut;
  std::optional<std::string> input;
};

// --- the command line ---------------------------------------------------------

template <class Number>
bool parseNumber(std::string_view text, Number& out) {
  // from_chars() accepts neither leading spaces nor a plus sign, and reports a value too large for
  // the type as an error. The test on stop refuses trailing text, so "12" passes while "12x" and
  // an empty text fail.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

bool parsePositiveSeconds(std::string_view text, double& out, bool allowZero) {
  // from_chars() also reads "inf" and "nan" as floating-point numbers, hence the test for a finite
  // value.
  if (!parseNumber(text, out) || !std::isfinite(out)) return false;
  // Zero is a valid moment for a screenshot (--at) but not a valid length for a run (--seconds).
  return allowZero ? out >= 0 : out > 0;
}

bool parseWindowSize(std::string_view text, int& width, int& height) {
  // Split at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
  // is not a whole number. width may already be overwritten when this returns false, so the caller
  // has to give up the options.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  if (!parseNumber(text.substr(0, cross), width) || !parseNumber(text.substr(cross + 1), height)) return false;
  auto sensible = [](int pixels) { return pixels >= 64 && pixels <= 16384; };
  return sensible(width) && sensible(height);
}

// A language code such as "en", "fr" or "pt-BR".
bool isLanguageCode(std::string_view code) {
  const std::size_t dash = code.find('-');
  // Without a dash find() returns npos, and substr(0, npos) is the whole text, so "en" is all
  // language.
  const std::string_view language = code.substr(0, dash);
  auto letters = [](std::string_view part) {
    for (char c : part) {
      // isalpha() is undefined for negative values, which a plain char can hold for bytes above
      // 127; the cast keeps them in range.
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  if (language.size() < 2 || language.size() > 3 || !letters(language)) return false;
  if (dash == std::string_view::npos) return true;
  const std::string_view region = code.substr(dash + 1);
  // The region is exactly two letters: "pt-BR" passes, "pt-" and "zh-Hans" do not.
  return region.size() == 2 && letters(region);
}

// Reads the arguments into options; on a bad argument, says why in `error`.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string_view>& args, std::string& error) {
  LaunchOptions options;
  std::map<std::string_view, int> seen;
  // i also advances inside value(), which consumes the argument after the flag, so a value is not
  // read again as a flag.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    // A repeated option is an error instead of the last one winning: "--seed 1 --seed 2" stops
    // here.
    if (++seen[flag] > 1) {
      error = std::string(flag) + " is given twice";
      return std::nullopt;
    }
    auto value = [&](std::string_view& out) {
      // Anything that starts with two dashes counts as the next option, so "--report --headless"
      // is a missing value. A single dash gets through, which is how "--report -" comes to mean
      // standard output.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // Returning nullopt lets a branch set the error and leave the function in one statement.
    auto invalid = [&](std::string_view got, const char* expected) {
      error = std::string(flag) + " takes " + expected + ", not '" + std::string(got) + "'";
      return std::nullopt;
    };
    // Filled by value() in the chain below, once the flag is known to take a value; the branches
    // after that read it.
    std::string_view v;
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--fullscreen") {
      options.fullscreen = true;
    } else if (flag == "--autopilot") {
      options.autopilot = true;
    } else if (!flag.starts_with("--")) {
      error = "unexpected argument '" + std::string(flag) + "'";
      return std::nullopt;
    } else if (flag != "--scene" && flag != "--data-dir" && flag != "--lang" && flag != "--seed" &&
               flag != "--window" && flag != "--seconds" && flag != "--frames" && flag != "--report" &&
               flag != "--screenshot" && flag != "--at" && flag != "--audio-out" && flag != "--input") {
      // Unknown names are turned away before value() runs, so a misspelt option is reported as
      // unknown and not as lacking a value. A new option with a value has to be added to this list
      // as well as to the branches below.
      error = "unknown option " + std::string(flag);
      return std::nullopt;
    } else if (!value(v)) {
      // value() has already set the error.
      return std::nullopt;
    } else if (flag == "--scene") {
      options.scene = v;
    } else if (flag == "--data-dir") {
      options.dataDir = v;
    } else if (flag == "--lang") {
      if (!isLanguageCode(v)) return invalid(v, "a language code such as en or fr");
      options.language = v;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      // Parsed as an unsigned number, so "-1" is refused and the full 64-bit range is open.
      if (!parseNumber(v, seed)) return invalid(v, "a whole number of 0 or more");
      options.seed = seed;
    } else if (flag == "--window") {
      if (!parseWindowSize(v, options.windowWidth, options.windowHeight)) {
        return invalid(v, "a size WxH from 64x64 to 16384x16384");
      }
    } else if (flag == "--seconds") {
      double seconds = 0;
      if (!parsePositiveSeconds(v, seconds, false)) return invalid(v, "a number of seconds above 0");
      options.seconds = seconds;
    } else if (flag == "--frames") {
      std::int64_t frames = 0;
      if (!parseNumber(v, frames) || frames <= 0) return invalid(v, "a whole number of frames above 0");
      options.frames = frames;
    } else if (flag == "--report") {
      options.report = std::string(v);
    } else if (flag == "--screenshot") {
      if (!v.ends_with(".png")) return invalid(v, "a file name ending in .png");
      options.screenshot = std::string(v);
    } else if (flag == "--audio-out") {
      if (!v.ends_with(".wav")) return invalid(v, "a file name ending in .wav");
      options.audioOut = std::string(v);
    } else if (flag == "--input") {
      options.input = std::string(v);
    } else if (flag == "--at") {
      double at = 0;
      if (!parsePositiveSeconds(v, at, true)) return invalid(v, "a number of seconds of 0 or more");
      options.screenshotAt = at;
    }
  }
  // Rules between options wait until all arguments are read, because their order is free: --at may
  // stand before its --screenshot.
  if (options.seconds && options.frames) {
    error = "--seconds and --frames cannot be given together";
    return std::nullopt;
  }
  if (options.input && !options.headless) {
    error = "--input goes with --headless";
    return std::nullopt;
  }
  if (options.screenshotAt && !options.screenshot) {
    error = "--at goes with --screenshot";
    return std::nullopt;
  }
  if (options.audioOut && !options.headless) {
    error = "--audio-out goes with --headless";
    return std::nullopt;
  }
  return options;
}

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

// Gathers the engine's clock, the figures collected from the run and the sound counters into one
// JSON object, then writes it to destination, where "-" stands for standard output. Returns false
// only when the file cannot be written.
bool writeReport(const std::string& destination, engine::Engine& engine, std::uint64_t seed,
                 const engine::FrameStatistics& frames, const game::RunReport& run, const engine::AudioSystem& audio) {
  // Sound figures only for a run whose sound was mixed.
  const bool bMixed = audio.framesMixed() > 0;
  // ordered_json keeps the keys in the order given here, where the plain json type would sort them
  // by name.
  const nlohmann::ordered_json report = {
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
      {"frame_ms", frameTimesJson(frames)},
      {"peak_rss_kb", peakResidentKilobytes()},
      {"log_errors", engine::Log::errorCount()},
      {"audio_peak_dbfs", orNull(roundedDecibels(audio.peakDbfs()))},
      {"audio_effects_played", bMixed ? nlohmann::ordered_json(audio.mixer().startedCount(engine::AudioGroup::Effects))
                                      : nlohmann::ordered_json(nullptr)},
      {"audio_music_held", bMixed ? musicHeldJson(run) : nlohmann::ordered_json(nullptr)},
  };
  const std::string text = report.dump(2) + "\n";
  if (destination == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream file(destination, std::ios::binary | std::ios::trunc);
  file << text;
  // The text may still be in the stream's buffer, so flushing before the test catches a failed
  // write as well as a file that never opened.
  if (!file.flush()) {
    std::fprintf(stderr, "tundrel: cannot write the report to %s\n", destination.c_str());
    return false;
  }
  return true;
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
    // Set whatever the outcome, so a failed save is not tried again on each later frame.
    m_bTaken = true;
    m_bFailed = !m_Render.saveScreenshot(*m_Path);
  }

  std::optional<std::string> m_Path;
  std::optional<double> m_At;
  engine::RenderSystem& m_Render;
  bool m_bTaken = false;
  bool m_bFailed = false;
};

std::int64_t headlessFrameCount(const LaunchOptions& options) {
  // An exact frame count needs no conversion; the parser has made sure that it is above 0 and that
  // --seconds is not given with it.
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  // Rounded to the nearest frame, so 2.5 seconds give 150. The minimum of 1 matters for very short
  // lengths: 0.001 seconds is 0.06 of a frame and would round to none.
  return std::max<std::int64_t>(1, std::llround(seconds / kHeadlessFrameSeconds));
}

// As fast as the machine runs, 1/60 s of game a frame, nothing drawn but the
// screenshot asked for.
int runHeadless(engine::Engine& engine, const LaunchOptions& options, engine::FrameStatistics& frames,
                engine::RecordingAudioOutput* audioOut, std::optional<engine::InputScript>& script) {
  // A render system is needed even without a window, because the screenshot is saved through it.
  engine::RenderSystem render(engine, std::make_unique<engine::NullRenderBackend>());
  ScreenshotTaker screenshot(options, render);
  const std::int64_t count = headlessFrameCount(options);
  engine::InputSystem* input = engine::InputSystem::current();
  for (std::int64_t frame = 0; frame < count && !engine.isQuitRequested(); ++frame) {
    if (script && input) {
      const engine::Screen& screen = engine.screen();
      // Played before runFrame(), so that the frame about to run sees the events due by now. The
      // script follows the unscaled clock, so slow motion in the game does not shift its timing.
      script->playUntil(engine.time().unscaledTime(), *input,
                        {static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }
    engine.runFrame(kHeadlessFrameSeconds);
    frames.add(engine.lastSimulationSeconds() * 1000.0);
    screenshot.afterFrame(engine.time().unscaledTime());
  }
  screenshot.atEnd();
  // audioOut is set only when --audio-out was given, which is why the message can read
  // options.audioOut without a test. The screenshot has been dealt with by then, so a sound
  // failure does not cost the picture.
  if (audioOut && !audioOut->finish()) {
    std::fprintf(stderr, "tundrel: cannot write the sound to %s\n", options.audioOut->c_str());
    return 1;
  }
  return screenshot.failed() ? 1 : 0;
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

int runWindowed(engine::Engine& engine, const LaunchOptions& options, engine::FrameStatistics& frames) {
  engine::WindowSettings settings;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.fullscreen = options.fullscreen;
  std::unique_ptr<engine::Window> window = engine::Window::open(engine, settings);
  std::unique_ptr<engine::WindowRenderBackend> backend = window ? engine::WindowRenderBackend::create(*window) : nullptr;
  // Without a window no backend is created, so this one test covers both failures.
  if (!backend) {
    std::fprintf(stderr, "tundrel: cannot open the game window (is there a display?); --headless runs without one\n");
    return 1;
  }
  // The callbacks hold a reference to the engine, which main() keeps alive for longer than this
  // function's window.
  window->setFocusCallback([&engine](bool focused) { engine.sendApplicationFocus(focused); });
  window->setPauseCallback([&engine](bool paused) { engine.sendApplicationPause(paused); });
  if (engine::InputSystem* input = engine::InputSystem::current()) {
    window->addEventListener([input](const SDL_Event& event) { input->handleEvent(event); });
  }
  // Declared after window, so the render system and the backend it takes over are destroyed before
  // the window that the backend was created on.
  engine::RenderSystem render(engine, std::move(backend));
  ScreenshotTaker screenshot(options, render);

  // A window stays open until it is closed, unless a length was asked for.
  const bool bLimited = options.frames || options.seconds;
  // The 0 is never compared, since the loop looks at the limit only when bLimited is set.
  const std::int64_t frameLimit = bLimited ? headlessFrameCount(options) : 0;
  auto previousStart = std::chrono::steady_clock::now();
  for (std::int64_t frame = 0; !engine.isQuitRequested() && (!bLimited || frame < frameLimit); ++frame) {
    const auto frameStart = std::chrono::steady_clock::now();
    // Events come in ahead of runFrame(), so the frame works with the latest input.
    window->pumpEvents();
    // The frame time is the gap between the starts of the previous frame and this one, so it
    // includes the pacing wait. The first frame gets almost 0, as previousStart was taken just
    // before the loop.
    engine.runFrame(std::chrono::duration<double>(frameStart - previousStart).count());
    previousStart = frameStart;
    frames.add(engine.lastSimulationSeconds() * 1000.0);
    screenshot.afterFrame(engine.time().unscaledTime());
    paceFrame(engine, frameStart);
  }
  screenshot.atEnd();
  return screenshot.failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string error;
  std::optional<LaunchOptions> parsed = parseCommandLine(args, error);
  if (!parsed) {
    std::fprintf(stderr, "tundrel: %s\n%s", error.c_str(), kUsage);
    // Status 2, here and below, stands for an option that was refused; missing assets, a window
    // that does not open or a report that cannot be written end with 1.
    return 2;
  }
  const LaunchOptions& options = *parsed;
  std::optional<engine::InputScript> script;
  // The assignment's result is tested as an optional: an empty one means that the script did not
  // load, and error then holds the text to print. Loading this early stops a run with a bad script
  // before the game is built.
  if (options.input && !(script = engine::InputScript::load(*options.input, error))) {
    std::fprintf(stderr, "tundrel: --input %s\n%s", error.c_str(), kUsage);
    return 2;
  }

  // Headless runs fall back to the fixed seed 1, so that two runs with the same options start
  // alike; in the window the clock gives each start its own seed. The report records whichever was
  // used.
  const std::uint64_t seed = options.seed.value_or(
      options.headless ? 1 : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // An empty name is not an error: it goes to launch() as it is when --scene was not given.
  if (!options.scene.empty() && !game::IsGameScene(options.scene)) {
    std::fprintf(stderr, "tundrel: --scene takes one of Startup, Menu, TimeRun, InfiniteRun, Tutorial, not '%s'\n",
                 options.scene.c_str());
    return 2;
  }

  // Without its pictures and texts there is no game to show; the error logged says where they were looked for.
  if (engine::assetsFolder().empty()) return 1;

  std::optional<engine::DataFolder> dataFolder = engine::DataFolder::resolve(options.dataDir);
  // Finding the folder and creating it can each fail, and the game is not built without it.
  if (!dataFolder || !dataFolder->ensureExists()) {
    std::fprintf(stderr, "tundrel: cannot use the data folder %s\n", options.dataDir.c_str());
    return 1;
  }
  // Sound: the device in the window; a headless run mixes only for
  // --audio-out, exactly the frames it simulates.
  engine::RecordingAudioOutput* audioOut = nullptr;
  std::unique_ptr<engine::AudioOutput> sound;
  if (options.audioOut) {
    auto file = std::make_unique<engine::WavFileWriter>(*options.audioOut);
    // Checked before the game starts, so a path that cannot be written does not cost a whole run.
    if (!file->isOpen()) {
      std::fprintf(stderr, "tundrel: --audio-out cannot write to %s\n", options.audioOut->c_str());
      return 2;
    }
    auto recording = std::make_unique<engine::RecordingAudioOutput>(std::move(file));
    // The raw pointer is taken before ownership moves on through sound into the game.
    // runHeadless() needs it to finish the recording, so it may be used only while the game still
    // holds the output.
    audioOut = recording.get();
    sound = std::move(recording);
  }
  game::GameAssembly game({
      .Seed = seed,
      .DataFolder = dataFolder->root(),
      .bHeadless = options.headless,
      .Screen = {options.windowWidth, options.windowHeight, 1.0f},
      .Language = options.language,
      .bAnalyticsInMemory = false,
      .Sound = std::move(sound),
      .bAutopilot = options.autopilot,
  });
  game.launch(options.scene);
  engine::Engine& engine = game.engine();

  engine::FrameStatistics frames;
  // Only the headless loop gets the recording and the script; the parser refuses both options
  // without --headless.
  const int status = options.headless ? runHeadless(engine, options, frames, audioOut, script)
                                       : runWindowed(engine, options, frames);
  // The figures are collected between the end of the loop and quit(), while the game is still
  // there to be read.
  const game::RunReport run = game::RunReport::collect(engine);
  game.quit();
  // The report is written even if the loop ended with an error, and a report that fails turns a
  // good status into 1.
  if (options.report && !writeReport(*options.report, engine, seed, frames, run, game.audio())) return 1;
  return status;
}
