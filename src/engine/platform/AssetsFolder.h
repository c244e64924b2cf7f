#pragma once

#include <filesystem>

namespace engine {

// The places the game's assets (pictures, the localization table) may be, in
// the order they are tried.
struct AssetsFolderCandidates {
  // What TUNDREL_ASSETS_DIR says, when it is set: a player's or a packager's choice.
  std::filesystem::path fromEnvironment;
  // Beside the installed program: <program's folder>/../share/tundrel.
  std::filesystem::path besideProgram;
  // The source tree the program was built from: a developer's build.
  std::filesystem::path sourceTree;
};

// The candidates of this program, from its environment and where it runs.
AssetsFolderCandidates assetsFolderCandidates();

// The first candidate that is a folder. A folder named by the environment
// that is not there is an error, and the others are tried; when none is
// there, an error says where the assets were looked for and the path is empty.
std::filesystem::path findAssetsFolder(const AssetsFolderCandidates& candidates);

// This program's assets folder, found once, on first use.
const std::filesystem::path& assetsFolder();

}  // namespace engine
