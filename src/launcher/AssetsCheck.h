#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// The files of the assets folder the game reads (its drawings, sounds and
// tables), as paths inside the folder, listed by the build from the source
// tree's assets.
const std::vector<std::string_view>& gameAssetFiles();

// Those of the files that the folder lacks, or holds as something else than
// a regular file, in their order: an empty or partial folder would play a
// game of blank pictures and silence. Empty when the folder is whole.
std::vector<std::string> missingAssetFiles(const std::filesystem::path& folder,
                                           const std::vector<std::string_view>& files = gameAssetFiles());

}  // namespace launcher
