#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The menu's screens over the running wolf: the game's name and the best
// score, the carousel of runs (timed, infinite, tutorial) with its slider
// bar, the goals card, and the settings behind the gear.
engine::GameObject& BuildUIGMMenu(engine::World& world);

}  // namespace game
