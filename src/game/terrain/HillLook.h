#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/terrain/SlopeParams.h"

namespace game {

// What a scene says about how its hills are drawn; the territory colours are
// laid over it by the main slope.
struct HillLookDefinition {
  std::string TopLayerTexture = "terrain/SnowRim.svg";  // tiles along the hills
  float TopLayer = 1.2f;                                 // thickness of the rim, in metres
  engine::Color BodyColor = engine::Color::white();
  // The glow above the surface; it fades out towards its top.
  engine::Color ShadeAboveColor{1, 1, 1, 0.3f};
};

// The materials and sprite of a slope's hills.
SlopeParams MakeHillSlopeParams(const HillLookDefinition& definition);

// A territory's colour as its hills wear it: the territory's hue, deeper and
// softer than the pure colour, so that the snow on the crests and the sky
// behind stand out from the ground.
engine::Color HillBodyColor(engine::Color territoryColor);

}  // namespace game
