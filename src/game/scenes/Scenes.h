#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// Registers every scene of the game by name: "Startup", "Menu", "TimeRun",
// "InfiniteRun", "Tutorial".
void registerScenes(engine::SceneManager& scenes);

}  // namespace game
