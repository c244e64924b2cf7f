/*
 * Builds and combines the 2x3 matrices that carry points from an object's space to the world and
 * on to the frame.
 */
#include "engine/render/Affine2.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turned 90 degrees with scale (2, 3), the columns become (0, 2) and (-3, 0): the object's x axis
// points up the world's y, twice as long.
Affine2 Affine2::localToWorld(const Transform& transform) {
  const Vector3 origin = transform.position();
  const Vector3 scale = transform.lossyScale();
  const float radians = transform.rotation() * kDegToRad;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Scale along the object's own axes first, then turn, then move.
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, origin.x, origin.y};
}

// The inner offset passes through this map's linear part before this map's own offset is added, so
// swapping the operands gives another map.
Affine2 Affine2::operator*(const Affine2& inner) const {
  return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
          a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

// After a turn any corner can be the outermost, so the bounds are taken over four: a unit square
// turned 45 degrees gives a box about 1.41 wide.
Rect Affine2::applyToRect(const Rect& rect) const {
  const Vector2 corners[4] = {apply({rect.x, rect.y}), apply({rect.xMax(), rect.y}), apply({rect.xMax(), rect.yMax()}),
                              apply({rect.x, rect.yMax()})};
  Vector2 low = corners[0], high = corners[0];
  for (const Vector2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The determinant is the factor on areas, so its root is the factor on lengths: scales 4 and 1
// give 2. A mirrored map has a negative determinant, hence the absolute value.
float Affine2::averageScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

}  // namespace engine
