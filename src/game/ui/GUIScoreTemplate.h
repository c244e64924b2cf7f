#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The HUD's score read-out, on a canvas of its own below the prompts: the
// score in large white numerals at the top centre of the screen, the timed
// run's seconds left at the top left beside a stopwatch, both over a soft
// shadow so that they read over snow and sky alike. Returns its root, "GUIScore".
engine::GameObject& BuildGUIScore(engine::World& world);

}  // namespace game
