#pragma once

#include "engine/core/World.h"
#include "game/scenery/Background.h"

namespace game {

class Slope;

// What stands behind the hills of a game scene, built under the background's
// object, and what the background needs to colour it (BackgroundScenery.cpp
// lists the layers back to front, with their parallax).
struct BackgroundScenery {
  engine::GameObject& Object;  // the background's own object
  Background::Definition Colours;  // what the background colours
  Slope& PackSlope;  // the hills the computer-driven wolves run on
};

// The same scenery in every game scene: the sky, the moon, the far range and
// the mountain ridge, the far hills, the far forest, the near hills with the
// pack, the snow banks and the dust; the mountains, the forest and the banks
// fold away while a territory changes.
BackgroundScenery buildBackgroundScenery(engine::World& world, const Slope& mainSlope);

}  // namespace game
