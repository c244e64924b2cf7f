#pragma once

namespace engine {
class World;
}

namespace game {

class UITuto;

// The tutorial scene's own screens: the pause and help buttons over the
// world while playing; paused, the blurred world behind a card of tabs with
// a resume pill under it.
UITuto& BuildUITuto(engine::World& world);

}  // namespace game
