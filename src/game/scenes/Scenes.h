#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace game {

// Registers every scene of the game by name: "Startup", "Menu", "TimeRun",
// "InfiniteRun", "Tutorial".
void registerScenes(engine::SceneManager& scenes);
// Whether the game has a scene of that name.
bool IsGameScene(std::string_view name);

}  // namespace game
