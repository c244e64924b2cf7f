#pragma once

namespace engine {
class World;
}

namespace game {

// The tutorial scene's screens: the balloon that follows the wolf, and the
// help page that the first crash opens.
void BuildTutoScreens(engine::World& world);

}  // namespace game
