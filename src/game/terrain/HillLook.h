#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/terrain/SlopeParams.h"

namespace game {

// What a scene says about how its hills are drawn. The main hills keep this
// look from one territory to the next; the background hills are coloured for
// each territory by the scene's background.
struct HillLookDefinition {
  std::string TopLayerTexture = "terrain/SnowRim.svg";  // tiles along the hills
  float TopLayer = 1.2f;                                 // thickness of the rim, in metres
  engine::Color BodyColor = engine::Color::white();
  // The glow above the surface; it fades out towards its top.
  engine::Color ShadeAboveColor{1, 1, 1, 0.3f};
};

// The materials and sprite of a slope's hills.
SlopeParams MakeHillSlopeParams(const HillLookDefinition& definition);

}  // namespace game
