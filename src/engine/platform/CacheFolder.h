#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// "$XDG_CACHE_HOME/tundrel", else "$HOME/.cache/tundrel": where the game
// keeps what only saves work at the next launch and may be removed at any
// time. None when neither is known.
std::optional<std::filesystem::path> gameCacheFolder();

}  // namespace engine
