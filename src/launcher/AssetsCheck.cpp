/*
 * Compares the list of asset paths built into the program with what a folder holds on disk.
 */
#include "launcher/AssetsCheck.h"

#include <system_error>

namespace launcher {

const std::vector<std::string_view>& gameAssetFiles() {
  static const std::vector<std::string_view> files = {
#include "GameAssetFiles.inc"
  };
  return files;
}

std::vector<std::string> missingAssetFiles(const std::filesystem::path& folder,
                                           const std::vector<std::string_view>& files) {
  std::vector<std::string> missing;
  for (const std::string_view file : files) {
    std::error_code unknown;
    // With an error_code a failed lookup returns false instead of throwing, so an entry that
    // cannot be examined counts as missing.
    if (!std::filesystem::is_regular_file(folder / file, unknown)) missing.emplace_back(file);
  }
  return missing;
}

}  // namespace launcher
