#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The coached run's objects: the coaching itself with its hidden path line,
// and below it the hint canvas (the hint beside the play area, on the right,
// clear of the wolf) and the welcome card. Built last in the timed run's
// scene: a returning player's run has it only for the moment it takes to
// remove itself.
engine::GameObject& BuildTutoInGame(engine::World& world);

}  // namespace game
