#pragma once

#include <functional>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Builds a wolf's object tree and returns its root. The caller holds a
// creation batch open around the call, so that it can place the wolf before
// the wolf's components come alive.
using WolfTemplate = std::function<engine::GameObject&(engine::World&)>;

}  // namespace game
