#pragma once

#include "engine/core/Math.h"

namespace game {

class Slope;

// Where a wolf stands against its slope, measured by its pawn every frame.
struct SlopeReading {
  float Height = 0;                      // the wolf's root above the curve
  engine::Vector2 SlopeDirection{1, 0};  // the curve's direction under the root, unit length
  float BaseGroundHeight = 0;            // the ground line the curve's hills stand on, there
  float PercentSlope = 0;                // how far along its hill the root stands
  int KeypointIndexSlopeMin = 0;         // where the next reading starts its search along the curve
};

// Measures a root standing at this world position against the slope,
// growing the slope as needed; the search starts from the last reading's
// keypoint, and hills drawn flattened (a background slope's height scale)
// are measured as drawn.
SlopeReading ReadSlope(Slope& slope, engine::Vector3 root, SlopeReading last);

}  // namespace game
