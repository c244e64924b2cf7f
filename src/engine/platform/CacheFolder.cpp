/*
 * Works out the cache folder's path from the environment alone; it neither creates the folder nor
 * checks that it is there.
 */
#include "engine/platform/CacheFolder.h"

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path> environmentPath(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to nothing counts as unset, so an empty HOME ends in nullopt.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> gameCacheFolder() {
  // As for the data folder, a relative XDG_CACHE_HOME is ignored.
  if (const auto cacheHome = environmentPath("XDG_CACHE_HOME"); cacheHome && cacheHome->is_absolute()) {
    return *cacheHome / "tundrel";
  }
  if (const auto home = environmentPath("HOME")) return *home / ".cache" / "tundrel";
  return std::nullopt;
}

}  // namespace engine
