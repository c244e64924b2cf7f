#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace game {

// Registers every scene of the game by name: "Startup", "Menu", "TimeRun",
// "InfiniteRun", "Tutorial".
void registerScenes(engine::SceneManager& scenes);

// Opens the game. "Startup" is a real launch: it makes the long-lived objects,
// which then open the first game scene ("TimeRun" for a new player, else
// "Menu"). A game scene is opened at once over the long-lived objects, for
// tools and tests that start there. False, with an error logged, for a name
// that is no scene.
bool openScene(engine::SceneManager& scenes, std::string_view name);

}  // namespace game
