#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace game {

// The prompts the run flashes most, through the scene's prompt service; each
// does nothing in a scene without one.

// The text of a points prompt: the sprite inline and, when points are given,
// the points below it, rounded to the nearest integer (halves to the even
// neighbour).
std::string PointsPromptText(const std::string& spriteName, std::optional<float> points);
// Flashes a points prompt over the game.
void ShowPointsPrompt(const engine::World& world, const std::string& spriteName, std::optional<float> points);
// Shows news of the run in the middle of the screen, one at a time.
void ShowCenterPrompt(const engine::World& world, const std::string& text);

}  // namespace game
