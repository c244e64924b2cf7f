/*
 * Picks the root folder for stored data, creates it on request and turns plain file names into
 * paths inside it. Resolving only builds a path and touches no disk, so ensureExists belongs
 * before the first write.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kGameFolderName = "tundrel";

std::optional<std::filesystem::path> environmentPath(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<DataFolder> DataFolder::resolve(const std::filesystem::path& explicitFolder) {
  // An explicit folder is taken as given, relative or not, and the environment is not consulted.
  if (!explicitFolder.empty()) return DataFolder(explicitFolder);
  // The base directory convention ignores a relative XDG_DATA_HOME: it would
  // depend on wherever the game happened to be started.
  if (const auto dataHome = environmentPath("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
    return DataFolder(*dataHome / kGameFolderName);
  }
  if (const auto home = environmentPath("HOME")) {
    return DataFolder(*home / ".local" / "share" / kGameFolderName);
  }
  Log::error("[DataFolder] neither XDG_DATA_HOME nor HOME is set; give the folder with --data-dir");
  return std::nullopt;
}

bool DataFolder::ensureExists() const {
  std::string why;
  if (ensureExists(why)) return true;
  Log::error("[DataFolder] cannot create " + m_Root.string() + ": " + why);
  return false;
}

bool DataFolder::ensureExists(std::string& why) const {
  std::error_code failure;
  std::filesystem::create_directories(m_Root, failure);
  // The second test reuses failure: still clear after a false result, it means something other
  // than a folder is there, for which the system has no message.
  if (failure || !std::filesystem::is_directory(m_Root, failure)) {
    why = failure ? failure.message() : std::string("something else is there");
    return false;
  }
  return true;
}

// With the root /d, "a.txt" gives /d/a.txt, while "../a.txt" gives an empty path that callers must
// test for.
std::filesystem::path DataFolder::pathOf(std::string_view fileName) const {
  if (!isPlainFileName(fileName)) {
    Log::error("[DataFolder] refusing the file name \"" + std::string(fileName) +
               "\": it would lead outside " + m_Root.string());
    return {};
  }
  return m_Root / fileName;
}

}  // namespace engine
