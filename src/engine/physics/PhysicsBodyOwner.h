#pragma once

#include "engine/core/Math.h"

class b2Body;
struct b2BodyDef;

namespace engine {

// What a Box2D body stands for: a Rigidbody2D, or a collider without one that
// stands still on a static body of its own. The body's user data points here,
// so the physics system walks Box2D's own body list around each step instead
// of keeping a list of its own.
class PhysicsBodyOwner {
 public:
  static PhysicsBodyOwner* of(b2Body& body);

  // At the start of a frame and before each step: a transform that game code
  // moved carries its body along.
  virtual void syncWithTransform() = 0;
  virtual void beforeStep(float /*stepSeconds*/) {}
  virtual void afterStep() {}
  // For drawing: the pose a fraction of a step on from the last step.
  virtual void showPoseForDrawing(float /*fractionOfStep*/, float /*stepSeconds*/) {}
  // The world's origin moved to shift (the bodies with it): what the owner
  // remembers of world positions moves too.
  virtual void shiftOrigin(Vector2 /*shift*/) {}
  // The physics world goes away before the components: drop every Box2D pointer.
  virtual void forgetPhysicsWorld() = 0;

 protected:
  ~PhysicsBodyOwner() = default;
  void claim(b2BodyDef& def);
};

}  // namespace engine
