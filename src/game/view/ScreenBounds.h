#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace game {

// The left and right edges (x, y) of the world stretch the screen shows, in
// world x: the game camera's bounds once it measures them, else the view of
// the scene's camera.
engine::Vector2 CurrentScreenBoundsX(const engine::World& world);

}  // namespace game
