#pragma once

namespace engine {
class World;
}

namespace game {

class UITuto;

// The tutorial scene's own screens, made as a run's are: the pause and help
// buttons over the world while playing; paused, the blurred world behind a
// card of tabs (the sound switches, how to play with the replay of the
// coached run) with home, restart and resume under it.
UITuto& BuildUITuto(engine::World& world);

}  // namespace game
