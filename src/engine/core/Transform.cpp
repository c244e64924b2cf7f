/*
 * Composes world position, rotation and scale by recursing through the parents, and converts world
 * values back to local ones. Nothing is cached, so a change to a parent shows in the next read,
 * and each read costs a walk up to the root.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Counter-clockwise: (1, 0) turned by 90 degrees becomes (0, 1).
Vector2 rotate(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

const Transform* Transform::parentTransform() const {
  const GameObject* parent = m_Owner.parent();
  return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::position() const {
  const Transform* parent = parentTransform();
  return parent ? parent->transformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::setPosition(Vector3 position) {
  const Transform* parent = parentTransform();
  m_LocalPosition = parent ? parent->inverseTransformPoint(position) : position;
}

float Transform::rotation() const {
  const Transform* parent = parentTransform();
  return parent ? parent->rotation() + m_LocalRotation : m_LocalRotation;
}

void Transform::setRotation(float degrees) {
  const Transform* parent = parentTransform();
  // The difference is not wrapped, so angles may lie outside 0 to 360.
  m_LocalRotation = parent ? degrees - parent->rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
  Vector3 own = m_LocalScale;
  // A tilt of 60 degrees halves the height.
  if (m_LocalTilt != 0) own.y *= std::cos(m_LocalTilt * kDegToRad);
  const Transform* parent = parentTransform();
  if (!parent) return own;
  const Vector3 p = parent->lossyScale();
  return {p.x * own.x, p.y * own.y, p.z * own.z};
}

// Scales, then turns, then moves. With the object at (10, 0), turned 90 degrees and scaled by 2,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::transformPoint(Vector3 local) const {
  const Vector3 scale = lossyScale();
  const Vector2 scaled{local.x * scale.x, local.y * scale.y};
  const Vector3 origin = position();
  const Vector2 turned = rotate(scaled, rotation());
  return {origin.x + turned.x, origin.y + turned.y, origin.z + local.z * scale.z};
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
  const Vector3 origin = position();
  const Vector3 scale = lossyScale();
  const Vector2 turned = rotate(Vector2{world.x - origin.x, world.y - origin.y}, -rotation());
  // Undoes transformPoint() in reverse order. An axis scaled to exactly 0 has no inverse, so its
  // coordinate comes back as 0, also through setPosition().
  auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {divide(turned.x, scale.x), divide(turned.y, scale.y), divide(world.z - origin.z, scale.z)};
}

}  // namespace engine
