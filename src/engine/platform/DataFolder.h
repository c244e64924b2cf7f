#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder where the game keeps everything it stores: preferences, the
// files of its services, screenshots.
class DataFolder {
 public:
  // The folder given on the command line when there is one, else
  // "$XDG_DATA_HOME/tundrel", else "$HOME/.local/share/tundrel". Nothing, with
  // an error logged, when none of these is known.
  static std::optional<DataFolder> resolve(const std::filesystem::path& explicitFolder = {});

  explicit DataFolder(std::filesystem::path root) : m_Root(std::move(root)) {}

  const std::filesystem::path& root() const { return m_Root; }

  // Creates the folder and its parents when they are missing. False, with an
  // error logged, when it still does not exist afterwards.
  bool ensureExists() const;
  // The same, logging nothing: why is in why.
  bool ensureExists(std::string& why) const;

  // The path of a file directly inside the folder. Names are the game's own,
  // but one that could lead outside (absolute, "..", a separator) gives an
  // empty path and an error in the log.
  std::filesystem::path pathOf(std::string_view fileName) const;

 private:
  std::filesystem::path m_Root;
};

}  // namespace engine
