#pragma once

#include "engine/core/Math.h"

namespace game {

class Slope;

// A point of a slope where a spawn manager offers to place something, as its
// factories read it.
struct SpawnerFactoryArgument {
  // The point on the slope's curve, in the world.
  engine::Vector2 position;
  // The curve's upward normal there: (d.y, -d.x) for the forward tangent d.
  engine::Vector2 normalUp;
  Slope* slope = nullptr;
  // The segment being walked: the index of its first keypoint, and both of
  // its keypoints in the slope's own frame.
  int indexKeypoint = 0;
  engine::Vector2 keypointA;
  engine::Vector2 keypointB;
};

}  // namespace game
