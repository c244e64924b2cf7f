#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The prompt service of a game scene, on a canvas of its own above the HUD:
// centre-screen prompts a little above the middle of the screen, top-right
// prompts in that corner, simple prompts (points, boosts) in the lower middle,
// rising as they fade. White text reads over any background through a soft
// dark shadow. Returns the service's root object, "GUIPrompt".
engine::GameObject& BuildGUIPrompt(engine::World& world);

}  // namespace game
