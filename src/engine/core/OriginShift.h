#pragma once

#include "engine/core/Math.h"

namespace engine {

// Far from the world's origin a float holds a position coarsely, and the
// physics' finer tests (a time of impact) stop converging: an endless run
// asks the engine, from time to time, to move the origin back under what it
// follows (Engine::shiftOrigin). Every root object's transform, every body
// and every particle in world space follow by themselves; a component that
// keeps world positions of its own (a point remembered, a path planned, a
// line of points in its object's frame) implements this receiver and moves
// them by the same shift, so that nothing moves relative to anything else.
class OriginShiftReceiver {
 public:
  // The origin moved to what was the point shift: every world position is
  // now shift less. Called between two frames, on live components, active or
  // not.
  virtual void onOriginShift(Vector2 shift) = 0;

 protected:
  ~OriginShiftReceiver() = default;
};

}  // namespace engine
