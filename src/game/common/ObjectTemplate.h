#pragma once

#include <functional>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Builds an object tree (a wolf, a pooled spawner, a prompt, a trigger) and
// returns its root. Callers that place what they made hold a creation batch
// open around the call, so that the object is where it belongs before its
// components come alive.
using ObjectTemplate = std::function<engine::GameObject&(engine::World&)>;

}  // namespace game
