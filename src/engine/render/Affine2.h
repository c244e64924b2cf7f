#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// A 2D affine map (rotation, scale, shear, translation) as a 2x3 matrix:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty. Renderers turn their transform and
// the camera into one of these once per frame instead of walking the parents
// for every vertex.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  // The same map as transform.transformPoint, restricted to the view plane.
  static Affine2 localToWorld(const Transform& transform);

  Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 applyToDirection(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The rectangle around the mapped corners of a rectangle.
  Rect applyToRect(const Rect& rect) const;
  // this ∘ inner: first inner, then this.
  Affine2 operator*(const Affine2& inner) const;
  // How much the map stretches lengths on average (for line widths).
  float averageScale() const;
};

}  // namespace engine
