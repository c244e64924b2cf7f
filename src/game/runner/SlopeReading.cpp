/*
 * Measures a wolf's root against the slope's curve, carrying the keypoint index from one reading
 * to the next so that the search need not restart.
 */
#include "game/runner/SlopeReading.h"

#include "engine/core/Transform.h"
#include "game/terrain/Slope.h"

namespace game {

SlopeReading ReadSlope(Slope& slope, engine::Vector3 root, SlopeReading last) {
  SlopeReading reading = last;
  const engine::Vector3 slopePosition = slope.transform().position();
  float curveHeight = 0;
  slope.GetSlopeHeightDirectionBaseHeight(root.x - slopePosition.x, reading.KeypointIndexSlopeMin, curveHeight,
                                          reading.SlopeDirection, reading.BaseGroundHeight, reading.PercentSlope);
  const float heightScale = slope.transform().lossyScale().y;
  if (heightScale != 1) {
    // At scale 0.5 a curve height of 8 becomes 4; the direction is flattened likewise, then
    // normalized back to unit length.
    curveHeight *= heightScale;
    reading.SlopeDirection =
        engine::Vector2{reading.SlopeDirection.x, reading.SlopeDirection.y * heightScale}.normalized();
  }
  reading.Height = root.y - curveHeight - slopePosition.y;
  return reading;
}

}  // namespace game
