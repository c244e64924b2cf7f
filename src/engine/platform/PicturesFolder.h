#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// Where the player keeps pictures, as the desktop says: XDG_PICTURES_DIR
// when it is set, else the one "user-dirs.dirs" of the configuration folder
// names ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures. Empty when no
// home is known, or what is named is no absolute path.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::filesystem::path picturesFolder(const EnvironmentLookup& environment);
std::filesystem::path picturesFolder();

}  // namespace engine
