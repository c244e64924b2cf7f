#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsBodyOwner.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Filter;
struct b2Vec2;

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// What every collider is made of besides its shape.
struct ColliderDef {
  // Where the shape sits in the collider's object.
  Vector2 offset{};
  float friction = 0.4f;
  // 0: a hit loses its speed into the surface; 1: it bounces back whole.
  float bounciness = 0;
  // A trigger is passed through; it only tells of what enters and leaves it.
  bool isTrigger = false;
  std::string layer{CollisionLayers::kDefaultName};
};

// A shape that collides. It moves with the nearest Rigidbody2D on its object
// or above it; without one it stands still on a static body of its own, which
// follows its transform when game code moves it (a pooled star put ahead).
// The shape is taken in the collider's object space (its position, rotation
// and scale at the moment the shape is built). It is in the world while its
// object is active and the component enabled.
class Collider2D : public Component, private PhysicsBodyOwner {
 public:
  ~Collider2D() override;

  Vector2 offset() const { return m_Settings.offset; }
  void setOffset(Vector2 offset);
  float friction() const { return m_Settings.friction; }
  float bounciness() const { return m_Settings.bounciness; }
  bool isTrigger() const { return m_Settings.isTrigger; }
  void setTrigger(bool isTrigger);
  const std::string& layerName() const { return m_Settings.layer; }
  void setLayer(std::string_view layerName);

  // The body this collider moves with, or none when it stands alone.
  Rigidbody2D* attachedRigidbody() const;
  // How many convex shapes, circles or chains it is made of in the world now.
  std::size_t shapeCount() const { return m_Fixtures.size(); }

  static Collider2D* of(b2Fixture& fixture);

 protected:
  explicit Collider2D(ColliderDef def);

  // Replaces the shapes in the world after the collider's own shape changed
  // (the slope rewrites its colliders in place as the wolf runs on).
  void rebuildShapes();
  // Called to build the shapes: adds them with the calls below, in the
  // collider's own space before the offset.
  virtual void addShapes() = 0;
  void addCircle(Vector2 center, float radius);
  void addConvexPolygon(std::span<const Vector2> corners);
  // A chain of edges, solid on its left: given from left to right, a ground
  // is hit from above. The ghost points are the neighbours beyond each end,
  // so that a body crossing into the next chain meets no corner there.
  void addChain(std::span<const Vector2> points, Vector2 previousGhost, Vector2 nextGhost);

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Rigidbody2D;
  friend class PhysicsSystem;
  friend class TriggerTracker;

  void attach();
  void detach();
  void reattach();
  // The rigid body went first: its fixtures went with it.
  void loseBody();
  bool isStandingAlone() const { return m_bOwnsBody; }
  Rigidbody2D* nearestRigidbody() const;
  void destroyFixtures();
  void addFixture(const b2Shape& shape);
  b2Filter filter() const;
  void applyFilter();
  b2Vec2 toBodySpace(Vector2 local) const;
  void syncWithTransform() override;
  void forgetPhysicsWorld() override;

  ColliderDef m_Settings;
  PhysicsSystem* m_System = nullptr;
  b2Body* m_Body = nullptr;
  bool m_bOwnsBody = false;
  Ref<Rigidbody2D> m_Rigidbody;
  std::vector<b2Fixture*> m_Fixtures;
  int m_Layer = CollisionLayers::kDefault;
  bool m_bMissingPhysicsReported = false;
};

}  // namespace engine
