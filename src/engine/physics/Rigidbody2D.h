#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBodyOwner.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsSystem;

// Dynamic bodies fall, are pushed and collide; kinematic bodies move only as
// told (velocity, movePosition) and push dynamic ones; static bodies stay put.
enum class BodyType { Dynamic, Kinematic, Static };

// How the transform shows a body between two physics steps: at the last
// step's pose (None), between the two last poses, a step behind (Interpolate),
// or ahead along its velocity (Extrapolate).
enum class Interpolation { None, Interpolate, Extrapolate };

struct RigidbodyDef {
  BodyType type = BodyType::Dynamic;
  float mass = 1;
  // Drags slow the body in proportion to its speed: v' = -drag * v.
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool fixedRotation = false;
  bool canSleep = true;
  Interpolation interpolation = Interpolation::None;
};

// A 2D rigid body on its object: the physics moves the object, and colliders
// on the object or below it move with the body. The object's transform and
// the body stay in step: the physics writes the transform after each step;
// game code that moves the transform moves the body there (a teleport, keeping
// the velocity). Deactivating the object takes the body out of the world.
class Rigidbody2D final : public Component, private PhysicsBodyOwner {
 public:
  explicit Rigidbody2D(RigidbodyDef def = {});
  ~Rigidbody2D() override;

  BodyType bodyType() const { return m_Settings.type; }
  void setBodyType(BodyType type);
  bool isKinematic() const { return m_Settings.type == BodyType::Kinematic; }

  float mass() const { return m_Settings.mass; }
  void setMass(float mass);
  float linearDrag() const { return m_Settings.linearDrag; }
  void setLinearDrag(float drag);
  float angularDrag() const { return m_Settings.angularDrag; }
  void setAngularDrag(float drag);
  float gravityScale() const { return m_Settings.gravityScale; }
  void setGravityScale(float scale);
  bool fixedRotation() const { return m_Settings.fixedRotation; }
  void setFixedRotation(bool fixed);
  Interpolation interpolation() const { return m_Settings.interpolation; }
  void setInterpolation(Interpolation interpolation);

  Vector2 velocity() const;
  void setVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // A force pushes through the next physics step only: apply it at every
  // step it should last (from onFixedUpdate). An impulse changes the
  // velocity at once by impulse / mass.
  void addForce(Vector2 force);
  void addImpulse(Vector2 impulse);

  // Moves a kinematic body to the point (or angle) over the next physics
  // step, so that it pushes what is in the way and interpolates smoothly;
  // the last call before the step wins.
  void movePosition(Vector2 position);
  void moveRotation(float degrees);

  // The body's pose at the last physics step (the transform may show an
  // interpolated one). Setting it teleports the body and its transform.
  Vector2 position() const;
  void setPosition(Vector2 position);
  float rotation() const;
  void setRotation(float degrees);

  // A sleeping body stands still, costs nothing and wakes when pushed or hit.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class Collider2D;

  struct Pose {
    Vector2 position;
    float degrees = 0;
    bool operator==(const Pose&) const = default;
  };

  // The Box2D body, made on first need: a collider may attach before this
  // component's own creation when both are built in one batch.
  b2Body* ensureBody();
  b2Body* attachCollider(Collider2D& collider);
  void detachCollider(Collider2D& collider);
  // The body weighs its set mass, spread as its solid colliders are.
  void refreshMass();
  void releaseBody();
  void adoptStaticColliders();

  Pose bodyPose() const;
  Pose transformPose() const;
  void showPose(const Pose& pose);
  void placeAt(const Pose& pose);
  bool isSimulated() const;
  // Whether colliders may still join this body.
  bool canCarryColliders() const { return !m_bReleased && !isPendingDestroy(); }

  void syncWithTransform() override;
  void beforeStep(float stepSeconds) override;
  void afterStep() override;
  void showPoseForDrawing(float fractionOfStep, float stepSeconds) override;
  void shiftOrigin(Vector2 shift) override;
  void forgetPhysicsWorld() override;

  RigidbodyDef m_Settings;
  PhysicsSystem* m_System = nullptr;
  b2Body* m_Body = nullptr;
  bool m_bReleased = false;
  bool m_bMissingPhysicsReported = false;
  std::vector<Ref<Collider2D>> m_Colliders;

  Pose m_PreviousStepPose;
  Pose m_StepPose;
  // What the transform read just after the physics last wrote it: anything
  // else there was put by game code.
  Pose m_ShownPose;
  bool m_bShowingStepPose = true;

  std::optional<Vector2> m_PendingMovePosition;
  std::optional<float> m_PendingMoveRotation;
  Vector2 m_VelocityBeforeMove;
  float m_AngularVelocityBeforeMove = 0;
};

}  // namespace engine
