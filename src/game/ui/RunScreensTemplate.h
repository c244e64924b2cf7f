#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The screens of the play scenes, over the HUD and the prompts: the pause
// and help buttons, the pause page with its tabs and, for the timed run, the
// goals card at the start and the end-of-run sequence.
engine::GameObject& BuildUIGame(engine::World& world);
engine::GameObject& BuildUIInfiniteRun(engine::World& world);

// Above the HUD (0) and the prompts (20): a page covers what flashes over the game.
constexpr int kScreensCanvasOrder = 30;

}  // namespace game
