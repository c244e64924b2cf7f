#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// What the command line asks of a launch.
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
  // The share of the window's size frames are drawn at without a graphics
  // card; none lets the drawing time choose.
  std::optional<float> drawScale;
  // The pack's server, checked: https, or plain http to this machine only.
  std::optional<std::string> packServer;
};

// The frames a headless run lasts, and a window run asked for a length.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr double kDefaultHeadlessSeconds = 60.0;

// How to call the game, for --help and after a bad argument.
extern const char* const kUsage;

// What the arguments (without the program's name) ask for.
struct CommandLine {
  // Usage asked for with --help: nothing else is done.
  bool bHelp = false;
  // The launch asked for; none when an argument is bad.
  std::optional<LaunchOptions> options;
  // Why, in one line, when an argument is bad.
  std::string error;
};

CommandLine parseCommandLine(const std::vector<std::string_view>& args);

// The number of frames a headless run plays.
std::int64_t headlessFrameCount(const LaunchOptions& options);

// Why a report written to the given place would destroy what the game keeps
// in its data folder (keptNames: game::GameAssembly::keptFileNames()), or a
// copy kept beside one, the file there or not, reached through links (a
// dangling one included) or a hard link; empty when it would not.
std::string reportOverwritesKeptFile(const std::string& report, const std::filesystem::path& dataFolder,
                                     const std::vector<std::string>& keptNames);

// Why what a run writes when it ends (its report, its screenshot) could not
// be written to the path, asked before the run so that a long run is not
// played for nothing; empty when it can be (a file there that may be
// written, or a folder that takes a new one). Nothing is made.
std::string whyCannotWrite(const std::string& path);

}  // namespace launcher
