/*
 * Shifts the world's origin along x by whole steps, truncated toward zero: at x = 9000 it moves by
 * 8192 and leaves the wolf at 808, at -9000 by -8192.
 */
#include "game/runner/OriginUnderWolf.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void OriginUnderWolf::onLateUpdate() {
  const float x = transform().position().x;
  if (std::fabs(x) < kShiftBeyond) return;
  engine().shiftOrigin({std::trunc(x / kShiftStep) * kShiftStep, 0});
}

}  // namespace game
