/*
 * Picks the folder for pictures by asking sources in turn: the environment, a line of the
 * user-dirs.dirs file, then a default under the home folder. An empty path means "no answer" at
 * each step and sends the search on to the next. The environment is read through a function, so
 * the same search can run on made-up variables.
 */
#include "engine/platform/PicturesFolder.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/platform/Files.h"

namespace engine {
namespace {

// A value of user-dirs.dirs: "$HOME/Pictures" or "/abs/path", quoted, with
// $HOME the only variable it may start with.
std::filesystem::path ExpandedHome(std::string value, const std::filesystem::path& home) {
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) {
    if (home.empty()) return {};
    // With home "/home/me", "$HOME/Pictures" loses its first five characters and becomes
    // "/home/me/Pictures".
    value = home.string() + value.substr(5);
  }
  const std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path FromUserDirs(const std::filesystem::path& configFolder, const std::filesystem::path& home) {
  std::string text;
  if (configFolder.empty() || readRegularFile(configFolder / "user-dirs.dirs", text, 64 * 1024) != FileRead::Read) {
    return {};
  }
  std::istringstream lines(text);
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(lines, line);) {
    // The first matching line decides, even when its value expands to an empty path.
    if (line.rfind(kKey, 0) == 0) return ExpandedHome(line.substr(kKey.size()), home);
  }
  return {};
}

}  // namespace

std::filesystem::path picturesFolder(const EnvironmentLookup& environment) {
  const auto value = [&](const char* name) -> std::string {
    const char* text = environment(name);
    return text ? text : "";
  };
  const std::filesystem::path home = value("HOME");
  // A relative value is passed over just like an unset one.
  if (const std::filesystem::path named = value("XDG_PICTURES_DIR"); named.is_absolute()) return named;
  const std::string config = value("XDG_CONFIG_HOME");
  const std::filesystem::path configFolder = !config.empty() ? std::filesystem::path(config)
                                             : home.empty()  ? std::filesystem::path()
                                                             : home / ".config";
  if (std::filesystem::path fromFile = FromUserDirs(configFolder, home); !fromFile.empty()) return fromFile;
  return home.is_absolute() ? home / "Pictures" : std::filesystem::path();
}

std::filesystem::path picturesFolder() {
  return picturesFolder([](const char* name) { return std::getenv(name); });
}

}  // namespace engine
