#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionLayers.h"

class b2World;

namespace engine {

class Collider2D;
class TriggerTracker;

struct PhysicsSettings {
  Vector2 gravity{0, -9.81f};
  // Box2D's solver passes per step; more is stiffer and slower.
  int velocityIterations = 8;
  int positionIterations = 3;
};

struct RaycastHit {
  Vector2 point;
  Vector2 normal;  // of the surface hit, facing the ray
  float distance = 0;
  Collider2D* collider = nullptr;  // for the span of the call that found it
};

// The 2D physics world over Box2D, taking its turns in the frame:
//  - at the start of a frame, transforms that game code moved carry their
//    bodies along, and interpolated bodies show their physics pose again;
//  - at each physics step (after the components' onFixedUpdate), Box2D
//    steps, transforms take the bodies' poses, and the enters and exits of
//    triggers are delivered, from outside Box2D's step;
//  - once the frame's steps are done, interpolated bodies show their pose for
//    drawing, between or beyond the physics steps.
// One exists beside the engine; build it before the scene's objects, and let
// it go after them or before: either way no body is left dangling.
class PhysicsSystem final : public EngineSystem {
 public:
  explicit PhysicsSystem(Engine& engine, PhysicsSettings settings = {});
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  Vector2 gravity() const;
  void setGravity(Vector2 gravity);

  CollisionLayers& layers() { return m_Layers; }
  const CollisionLayers& layers() const { return m_Layers; }
  // Whether colliders of the two layers meet; triggers obey it too.
  void setLayersCollide(std::string_view layerA, std::string_view layerB, bool bCollide);

  // The nearest solid collider of the named layer that the ray meets within
  // the distance (triggers are passed through); none if the layer has no
  // collider or was never named. A ray that starts inside a shape does not
  // meet that shape.
  std::optional<RaycastHit> raycast(Vector2 origin, Vector2 direction,
                                    float distance = std::numeric_limits<float>::infinity(),
                                    std::string_view layerName = CollisionLayers::kDefaultName) const;

  // Bodies in the world, moving or not (for tests and statistics).
  int bodyCount() const;

  void onFrameStart() override;
  void onPhysicsStep(float fixedDeltaTime) override;
  void onPhysicsStepsDone() override;
  // Box2D's own shift of every body, contact and proxy, so that the run
  // goes on as if nothing had moved.
  void onOriginShift(Vector2 shift) override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  b2World& world() { return *m_World; }
  template <class Visit>
  void forEachBodyOwner(Visit visit);

  Engine& m_Engine;
  PhysicsSettings m_Settings;
  CollisionLayers m_Layers;
  // Box2D stays out of this header: the game sees only our own words.
  std::unique_ptr<TriggerTracker> m_Triggers;
  std::unique_ptr<b2World> m_World;
};

}  // namespace engine
