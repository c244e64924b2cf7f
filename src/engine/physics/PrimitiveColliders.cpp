/*
 * Gives circles and boxes their shapes. Each setter stores the new measure before it calls
 * rebuildShapes, because addShapes reads the stored one.
 */
#include "engine/physics/PrimitiveColliders.h"

#include <array>

namespace engine {

CircleCollider2D::CircleCollider2D(CircleDef circle, ColliderDef collider)
    : Collider2D(std::move(collider)), m_Radius(circle.radius) {}

void CircleCollider2D::setRadius(float radius) {
  m_Radius = radius;
  rebuildShapes();
}

void CircleCollider2D::addShapes() { addCircle({0, 0}, m_Radius); }

BoxCollider2D::BoxCollider2D(BoxDef box, ColliderDef collider) : Collider2D(std::move(collider)), m_Size(box.size) {}

void BoxCollider2D::setSize(Vector2 size) {
  m_Size = size;
  rebuildShapes();
}

void BoxCollider2D::addShapes() {
  // The offset is not added here: a size of {2, 1} gives corners from {-1, -0.5} to {1, 0.5}.
  const Vector2 half = m_Size * 0.5f;
  const std::array<Vector2, 4> corners{Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
                                       Vector2{-half.x, half.y}};
  addConvexPolygon(corners);
}

}  // namespace engine
