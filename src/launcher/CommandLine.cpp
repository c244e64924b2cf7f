/*
 * Turns the program's arguments into a LaunchOptions or a one-line error, and judges before a run
 * whether its output paths can be written. Parser works in three passes: a search for help, a walk
 * that checks each argument by itself, then the rules between options; the first failure ends the
 * parse. The path checks are separate functions the launcher calls afterwards, and they follow
 * links to the real place before judging it. headlessFrameCount serves both sides: the parser
 * measures --at against it, and the run loops take their length from it.
 */
#include "launcher/CommandLine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/services/PackServerAddress.h"

namespace launcher {

const char* const kUsage =
    "usage: tundrel [--scene NAME] [--data-dir DIR] [--lang CODE] [--seed N] [--window WxH] [--fullscreen]\n"
    "               [--draw-scale auto|0.5..1] [--pack-server URL]\n"
    "       tundrel --headless [--scene NAME] [--seconds S | --frames N] [--autopilot] [--seed N]\n"
    "               [--report FILE|-] [--screenshot FILE.png [--at SECONDS]] [--window WxH] [--data-dir DIR]\n"
    "               [--audio-out FILE.wav] [--input FILE] [--pack-server URL]\n"
    "       tundrel --help\n"
    "--window WxH, the window's size and a screenshot's, is from 64x64 to 7680x4320 (or 4320x7680).\n";

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;

// Longer runs would count more frames than the frame counter holds (2^63 at
// 60 a second is 1.54e17 s, some five billion years).
constexpr double kMostSeconds = 1.5e17;

// The number must fill the whole text: "12x" stops at the x and is refused, as are an empty text,
// a leading space or plus sign, and a value too large for the type. With trailing characters out
// has already been written, so callers must not use it after false.
template <class Number>
bool parseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

// from_chars also reads "inf" and "nan", which the finite test turns away.
bool parseSeconds(std::string_view text, double& out, bool allowZero) {
  if (!parseNumber(text, out) || !std::isfinite(out)) return false;
  return allowZero ? out >= 0 : out > 0;
}

// The largest window or screenshot: an 8K screen, either way round. A
// frame takes some 18 bytes a pixel (the drawing, the screenshot's own
// frame, the PNG being written): 600 MB at 7680x4320, where 16384x16384
// would take 2.8 GB.
constexpr int kLongestSide = 7680;
constexpr int kLongestShortSide = 4320;

// Splits at the first x, so "1280x720" gives 1280 and 720. The limits apply to the longer and
// shorter side whichever way round they come: 4320x7680 passes, while 5000x5000 fails on its
// shorter side. Width and height may be changed even when the size is refused; the parser then
// hands out no options at all.
bool parseWindowSize(std::string_view text, int& width, int& height) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return false;
  if (!parseNumber(text.substr(0, cross), width) || !parseNumber(text.substr(cross + 1), height)) return false;
  return std::min(width, height) >= 64 && std::max(width, height) <= kLongestSide &&
         std::min(width, height) <= kLongestShortSide;
}

// A language code such as "en", "fr" or "pt-BR".
bool isLanguageCode(std::string_view code) {
  // Without a dash, find gives npos and substr takes the whole code as the language. "pt-BR"
  // splits into "pt" and "BR"; "en-" is refused because its region is empty.
  const std::size_t dash = code.find('-');
  const std::string_view language = code.substr(0, dash);
  auto letters = [](std::string_view part) {
    for (char c : part) {
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  if (language.size() < 2 || language.size() > 3 || !letters(language)) return false;
  if (dash == std::string_view::npos) return true;
  const std::string_view region = code.substr(dash + 1);
  return region.size() == 2 && letters(region);
}

// Must name the same flags as the branches of readValue: one named only here would take its value
// and drop it without an error, and one handled only there would be refused as unknown.
bool isValueFlag(std::string_view flag) {
  for (std::string_view known : {"--scene", "--data-dir", "--lang", "--seed", "--window", "--draw-scale", "--seconds", "--frames",
                                 "--report", "--screenshot", "--at", "--audio-out", "--input",
                                 "--pack-server"}) {
    if (flag == known) return true;
  }
  return false;
}

// An argument as a printable word: control characters would break the one line.
std::string shown(std::string_view text) {
  std::string printable;
  for (char c : text) printable += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
  return printable;
}

// Seconds as a player writes them: 60, 2.5.
std::string secondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string_view>& args) : m_Args(args) {}

  CommandLine parse() {
    CommandLine result;
    // Help is looked for before anything is checked, so it wins over bad arguments around it, even
    // where it stands in the place of a value, as in "--scene --help".
    for (std::string_view arg : m_Args) {
      if (arg == "--help" || arg == "-h") {
        result.bHelp = true;
        return result;
      }
    }
    // The rules between options run only once every argument has been read. On failure options
    // stays empty, which is how the caller tells a bad command line.
    if (!readAll() || !checkTogether()) {
      result.error = m_Error;
      return result;
    }
    result.options = m_Options;
    return result;
  }

 private:
  // Returns false so that a check can record its message and stop the parse in one return
  // statement.
  bool fail(std::string error) {
    m_Error = std::move(error);
    return false;
  }
  bool invalid(std::string_view flag, std::string_view got, const char* expected) {
    return fail(std::string(flag) + " takes " + expected + ", not '" + shown(got) + "'");
  }

  bool readAll() {
    std::map<std::string_view, int> seen;
    // The position is a member because readOne moves it past a value: with "--seed 7 --headless"
    // the flag is at 0, its value at 1, and the loop goes on at 2. Values are therefore never
    // counted in seen.
    for (m_At = 0; m_At < m_Args.size(); ++m_At) {
      const std::string_view flag = m_Args[m_At];
      if (++seen[flag] > 1) return fail(shown(flag) + " is given twice");
      if (!readOne(flag)) return false;
    }
    return true;
  }

  bool readOne(std::string_view flag) {
    // The assignment's own value, true, is also the success returned.
    if (flag == "--headless") return m_Options.headless = true;
    if (flag == "--fullscreen") return m_Options.fullscreen = true;
    if (flag == "--autopilot") return m_Options.autopilot = true;
    if (!flag.starts_with("--")) return fail("unexpected argument '" + shown(flag) + "'");
    if (!isValueFlag(flag)) return fail("unknown option " + shown(flag));
    // A following argument that starts with two dashes is taken for the next flag, so "--report
    // --seed 1" lacks a value. A single dash is let through, which "--report -" needs.
    if (m_At + 1 >= m_Args.size() || m_Args[m_At + 1].starts_with("--")) return fail(std::string(flag) + " needs a value");
    const std::string_view value = m_Args[++m_At];
    if (value.empty()) return fail(std::string(flag) + " needs a value, not an empty one");
    return readValue(flag, value);
  }

  bool readValue(std::string_view flag, std::string_view v) {
    if (flag == "--scene") {
      m_Options.scene = v;
    } else if (flag == "--data-dir") {
      m_Options.dataDir = v;
    } else if (flag == "--lang") {
      if (!isLanguageCode(v)) return invalid(flag, v, "a language code such as en or fr");
      m_Options.language = v;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!parseNumber(v, seed)) return invalid(flag, v, "a whole number from 0 to 18446744073709551615");
      m_Options.seed = seed;
    } else if (flag == "--window") {
      if (!parseWindowSize(v, m_Options.windowWidth, m_Options.windowHeight)) {
        return invalid(flag, v, "a size WxH from 64x64 to 7680x4320 (or 4320x7680)");
      }
    } else if (flag == "--draw-scale") {
      float scale = 0;
      // Written as a negated range so that "nan", which fails both comparisons, is refused too.
      if (v != "auto" && (!parseNumber(v, scale) || !(scale >= 0.5f && scale <= 1.0f))) {
        return invalid(flag, v, "auto or a share of the window's size from 0.5 to 1");
      }
      // With "auto" drawScale stays empty, which leaves the choice to the drawing time.
      if (v != "auto") m_Options.drawScale = scale;
    } else if (flag == "--seconds") {
      double seconds = 0;
      if (!parseSeconds(v, seconds, false) || seconds > kMostSeconds) {
        return invalid(flag, v, "a number of seconds above 0, up to 1.5e17");
      }
      m_Options.seconds = seconds;
    } else if (flag == "--frames") {
      std::int64_t frames = 0;
      if (!parseNumber(v, frames) || frames <= 0) {
        return invalid(flag, v, "a whole number of frames from 1 to 9223372036854775807");
      }
      m_Options.frames = frames;
    } else if (flag == "--report") {
      m_Options.report = std::string(v);
    } else if (flag == "--screenshot") {
      // Four characters would be the extension alone, with no name before it.
      if (!v.ends_with(".png") || v.size() == 4) return invalid(flag, v, "a file name ending in .png");
      m_Options.screenshot = std::string(v);
    } else if (flag == "--audio-out") {
      if (!v.ends_with(".wav") || v.size() == 4) return invalid(flag, v, "a file name ending in .wav");
      m_Options.audioOut = std::string(v);
    } else if (flag == "--input") {
      m_Options.input = std::string(v);
    } else if (flag == "--pack-server") {
      std::string why;
      if (!engine::PackServerAddress::parse(v, why)) {
        return fail("--pack-server takes the pack server's address, such as https://pack.example.org or "
                    "http://127.0.0.1:8787, not '" + shown(v) + "': " + why);
      }
      m_Options.packServer = std::string(v);
    } else if (flag == "--at") {
      double at = 0;
      if (!parseSeconds(v, at, true)) return invalid(flag, v, "a number of seconds of 0 or more");
      m_Options.screenshotAt = at;
    }
    return true;
  }

  // Relies on each value being valid already.
  bool checkTogether() {
    const LaunchOptions& o = m_Options;
    if (o.seconds && o.frames) return fail("--seconds and --frames cannot be given together");
    if (o.headless && o.fullscreen) return fail("--fullscreen needs a window: it does not go with --headless");
    if (o.input && !o.headless) return fail("--input goes with --headless");
    if (o.screenshotAt && !o.screenshot) return fail("--at goes with --screenshot");
    if (o.screenshotAt && o.headless) {
      // The run would end before that moment: the last frame would be shown in its place.
      const double runSeconds = static_cast<double>(headlessFrameCount(o)) * kHeadlessFrameSeconds;
      // Two seconds make 120 frames, so --at 2 passes and --at 2.5 is refused; with no length
      // given the run lasts 60 s. The small margin absorbs the rounding of frames times 1/60.
      if (*o.screenshotAt > runSeconds + 1e-9) {
        return fail("--at " + secondsText(*o.screenshotAt) + " is past the end of the run (" + secondsText(runSeconds) +
                    " s): ask for a longer one with --seconds or --frames");
      }
    }
    if (o.audioOut && !o.headless) return fail("--audio-out goes with --headless");
    if (o.drawScale && o.headless) return fail("--draw-scale needs a window: it does not go with --headless");
    return true;
  }

  // A reference, so the caller's vector must outlive the parser.
  const std::vector<std::string_view>& m_Args;
  std::size_t m_At = 0;
  LaunchOptions m_Options;
  std::string m_Error;
};

// Where writing to the path lands: through every link, the last one
// dangling or not (a link to a prefs.json not made yet lands on it).
std::filesystem::path landingOf(const std::filesystem::path& path) {
  std::error_code failure;
  std::filesystem::path current = std::filesystem::absolute(path, failure);
  // The limit ends a ring of links, such as a to b and back to a, which would otherwise loop
  // forever.
  for (int hop = 0; hop < kMostLinksFollowed && std::filesystem::is_symlink(current, failure); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(current, failure);
    if (failure) break;
    // A relative target counts from the folder that holds the link, not from the working
    // directory.
    current = current.parent_path() / target;  // an absolute target replaces the whole path
  }
  // Only the folder is resolved here, since the file itself may not exist yet.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(current.parent_path(), failure);
  return failure ? current.lexically_normal() : folder / current.filename();
}

// A kept file, or one of the copies and temporaries the game makes beside
// it ("prefs.json.AppData.repaired-<time>", "prefs.json.tmp-<pid>").
bool isKeptFileName(const std::string& name, const std::vector<std::string>& keptNames) {
  for (const std::string& kept : keptNames) {
    if (name == kept) return true;
    // For "prefs.json" the dash is sought from index 11, after "prefs.json.": "prefs.json.tmp-42"
    // matches, "prefs.json.bak" does not.
    if (name.starts_with(kept + ".") && name.find('-', kept.size() + 1) != std::string::npos) return true;
  }
  return false;
}

// A kept file of the folder that is the same file as the path (a hard link to it).
std::filesystem::path keptFileSameAs(const std::filesystem::path& path, const std::filesystem::path& dataFolder,
                                     const std::vector<std::string>& keptNames) {
  // A hard link has a path of its own, so only comparing the files themselves finds it. A folder
  // that cannot be opened, or a path with no file yet, gives no match.
  std::error_code failure;
  for (std::filesystem::directory_iterator entry(dataFolder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    std::error_code different;
    if (isKeptFileName(entry->path().filename().string(), keptNames) &&
        std::filesystem::equivalent(path, entry->path(), different)) {
      return entry->path();
    }
  }
  return {};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& args) { return Parser(args).parse(); }

// A frame count given outright wins. Seconds are rounded to the nearest frame, so 2.5 s gives 150,
// and 0.001 s, which rounds to 0, still plays one.
std::int64_t headlessFrameCount(const LaunchOptions& options) {
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  return std::max<std::int64_t>(1, std::llround(seconds / kHeadlessFrameSeconds));
}

std::string reportOverwritesKeptFile(const std::string& report, const std::filesystem::path& dataFolder,
                                     const std::vector<std::string>& keptNames) {
  if (report == "-") return {};
  const auto refused = [](const std::filesystem::path& file) {
    return "--report would write over " + shown(file.string()) + ", which the game keeps";
  };
  const std::filesystem::path landing = landingOf(report);
  std::error_code failure;
  // Resolved the same way as the landing's folder, so that two spellings of one folder compare
  // equal. This test by name also catches a kept file that does not exist yet.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), failure);
  if (!failure && landing.parent_path() == folder && isKeptFileName(landing.filename().string(), keptNames)) {
    return refused(landing);
  }
  if (const std::filesystem::path same = keptFileSameAs(report, dataFolder, keptNames); !same.empty()) return refused(same);
  return {};
}

std::string whyCannotWrite(const std::string& path) {
  const std::filesystem::path landing = landingOf(path);
  struct stat status {};
  if (::stat(landing.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    return ::access(landing.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  // Only an absent file leads on to the folder's checks; any other failure of stat is itself the
  // reason.
  if (errno != ENOENT) return std::strerror(errno);
  const std::filesystem::path folder = landing.parent_path();
  std::error_code failure;
  if (!std::filesystem::is_directory(folder, failure)) return "there is no folder " + shown(folder.string());
  // Making a file in a folder takes both the right to write to it and the right to search it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "the folder " + shown(folder.string()) + " takes no new file: " + std::strerror(errno);
  }
  return {};
}

}  // namespace launcher
