#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Where an object stands: a position, a rotation about the view axis (degrees,
// counter-clockwise) and a scale, each relative to the parent object. World
// values are composed through the parents on demand; hierarchies are shallow.
// An object may also be tilted about its horizontal axis (degrees, 90 turns it
// edge-on): seen through the orthographic camera, a tilt squashes the object
// and everything below it vertically by its cosine.
class Transform {
 public:
  explicit Transform(GameObject& owner) : m_Owner(owner) {}

  Vector3 localPosition() const { return m_LocalPosition; }
  void setLocalPosition(Vector3 position) { m_LocalPosition = position; }
  float localRotation() const { return m_LocalRotation; }
  void setLocalRotation(float degrees) { m_LocalRotation = degrees; }
  Vector3 localScale() const { return m_LocalScale; }
  void setLocalScale(Vector3 scale) { m_LocalScale = scale; }
  float localTilt() const { return m_LocalTilt; }
  void setLocalTilt(float degrees) { m_LocalTilt = degrees; }

  Vector3 position() const;
  void setPosition(Vector3 position);
  float rotation() const;
  void setRotation(float degrees);
  // The world scale, the tilts of the object and its parents included.
  Vector3 lossyScale() const;

  // Maps a point from this object's space to the world, and back.
  Vector3 transformPoint(Vector3 local) const;
  Vector3 inverseTransformPoint(Vector3 world) const;

  void translate(Vector3 delta) { setPosition(position() + delta); }

 private:
  const Transform* parentTransform() const;

  GameObject& m_Owner;
  Vector3 m_LocalPosition;
  float m_LocalRotation = 0;
  Vector3 m_LocalScale{1, 1, 1};
  float m_LocalTilt = 0;
};

}  // namespace engine
