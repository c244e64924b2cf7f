/*
 * Finds the folder the game reads its assets from. Candidates are gathered first, then tried in
 * order: the environment's choice, the folder beside the program, the source tree. The first that
 * is a folder wins, and assetsFolder keeps the answer.
 */
#include "engine/platform/AssetsFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool isFolder(const std::filesystem::path& path) {
  // With an error code, a path that cannot be read gives false instead of throwing.
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_directory(path, ignored);
}

std::filesystem::path programFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::filesystem::path folder(base);
  // SDL allocated the string; the path holds its own copy by now.
  SDL_free(base);
  return folder;
}

}  // namespace

AssetsFolderCandidates assetsFolderCandidates() {
  AssetsFolderCandidates candidates;
  // A variable set to nothing counts as unset.
  if (const char* chosen = std::getenv("TUNDREL_ASSETS_DIR"); chosen != nullptr && *chosen != '\0') {
    candidates.fromEnvironment = chosen;
  }
  if (const std::filesystem::path program = programFolder(); !program.empty()) {
    candidates.besideProgram = (program / TUNDREL_INSTALLED_ASSETS_FROM_BINARY).lexically_normal();
  }
  candidates.sourceTree = TUNDREL_SOURCE_ASSETS_DIR;
  return candidates;
}

std::filesystem::path findAssetsFolder(const AssetsFolderCandidates& candidates) {
  if (!candidates.fromEnvironment.empty()) {
    if (isFolder(candidates.fromEnvironment)) return candidates.fromEnvironment;
    // A wrong choice is logged, and the search goes on.
    Log::error("[Assets] TUNDREL_ASSETS_DIR names no folder: " + candidates.fromEnvironment.string());
  }
  if (isFolder(candidates.besideProgram)) return candidates.besideProgram;
  if (isFolder(candidates.sourceTree)) return candidates.sourceTree;
  Log::error("[Assets] The game's assets are neither beside the program (" + candidates.besideProgram.string() +
             ") nor in the source tree it was built from (" + candidates.sourceTree.string() +
             "); set TUNDREL_ASSETS_DIR to their folder");
  return {};
}

const std::filesystem::path& assetsFolder() {
  // Runs on the first call only, so even an empty result is kept.
  static const std::filesystem::path folder = [] {
    std::filesystem::path found = findAssetsFolder(assetsFolderCandidates());
    if (!found.empty()) Log::info("[Assets] Reading the game's assets from " + found.string());
    return found;
  }();
  return folder;
}

}  // namespace engine
