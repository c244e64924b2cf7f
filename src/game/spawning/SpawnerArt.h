#pragma once

#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace game {

// The pictures of what the spawn managers place (assets/spawning), sized for
// the world. A picture that cannot be read comes back empty (the error is
// logged once by the texture cache) and draws nothing.
namespace SpawnerArt {

engine::Sprite Star();
engine::Sprite Boost();
// One spark of a pickup's burst.
engine::Sprite Sparkle();
std::vector<engine::Sprite> Clouds();
// The trees' silhouettes, and the snow on each, in the same order.
std::vector<engine::Sprite> TreeSilhouettes();
std::vector<engine::Sprite> TreeSnow();
// Rocks, shrubs and stumps, standing on the slope.
std::vector<engine::Sprite> Decor();
// The birds' wing beat, one state looping its four frames.
std::shared_ptr<const engine::AnimatorController> BirdWingBeat();

}  // namespace SpawnerArt

}  // namespace game
