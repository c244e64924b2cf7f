/*
 * Runs a Box2D world as a system of the engine and leads the owners of its bodies through the
 * phases of a frame. A step has a fixed order: owners sync and prepare, the world steps, owners
 * read the result back, then trigger events go out. Layer rules are kept here and pushed to the
 * fixtures through their colliders.
 */
#include "engine/physics/PhysicsSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBodyOwner.h"
#include "engine/physics/internal/Box2DConversions.h"
#include "engine/physics/internal/TriggerTracker.h"

namespace engine {
namespace {

// Box2D casts finite segments: an endless ray is cast this far.
constexpr float kLongestRay = 1e5f;

// Keeps the nearest solid fixture of one layer along a ray.
class NearestOnLayer final : public b2RayCastCallback {
 public:
  NearestOnLayer(std::uint16_t layerBit, float length) : m_LayerBit(layerBit), m_Length(length) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (fixture->IsSensor() || (fixture->GetFilterData().categoryBits & m_LayerBit) == 0) return -1;  // not this one
    m_Hit = RaycastHit{fromBox2D(point), fromBox2D(normal), fraction * m_Length, Collider2D::of(*fixture)};
    // Box2D clips the ray at the returned fraction, so a later report is nearer and may overwrite
    // m_Hit. On a ray of length 10, a hit at 0.4 is stored with distance 4 and nothing beyond 4 is
    // reported after it.
    return fraction;  // only nearer ones from now on
  }

  const std::optional<RaycastHit>& hit() const { return m_Hit; }

 private:
  std::uint16_t m_LayerBit;
  float m_Length;
  std::optional<RaycastHit> m_Hit;
};

}  // namespace

PhysicsSystem::PhysicsSystem(Engine& engine, PhysicsSettings settings)
    : m_Engine(engine),
      m_Settings(settings),
      m_Triggers(std::make_unique<TriggerTracker>()),
      m_World(std::make_unique<b2World>(toBox2D(settings.gravity))) {
  // The world keeps a raw pointer to the tracker. m_Triggers is declared before m_World, so the
  // tracker is destroyed after the world.
  m_World->SetContactListener(m_Triggers.get());
  m_Engine.addSystem(*this);
  m_Engine.services().provide(*this);
}

PhysicsSystem::~PhysicsSystem() {
  m_Engine.removeSystem(*this);
  m_Engine.services().withdraw(*this);
  // Components may outlive the world: they must not reach into it afterwards.
  // Every body has an owner, and a collider on a rigid body's body is one of
  // the colliders that body forgets with it.
  m_World->SetContactListener(nullptr);
  // This must run while the bodies still exist, since the walk reads them; m_World frees them once
  // this destructor's body is done.
  forEachBodyOwner([](PhysicsBodyOwner& owner) { owner.forgetPhysicsWorld(); });
}

int PhysicsSystem::bodyCount() const { return m_World->GetBodyCount(); }

Vector2 PhysicsSystem::gravity() const { return fromBox2D(m_World->GetGravity()); }

void PhysicsSystem::setGravity(Vector2 gravity) { m_World->SetGravity(toBox2D(gravity)); }

void PhysicsSystem::setLayersCollide(std::string_view layerA, std::string_view layerB, bool bCollide) {
  m_Layers.setCollide(m_Layers.layerNamed(layerA), m_Layers.layerNamed(layerB), bCollide);
  // A fixture holds its own copy of the filter bits, so a changed pair of layers has no effect on
  // existing fixtures until each is given its filter again.
  for (b2Body* body = m_World->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      Collider2D::of(*fixture)->applyFilter();
    }
  }
}

std::optional<RaycastHit> PhysicsSystem::raycast(Vector2 origin, Vector2 direction, float distance,
                                                 std::string_view layerName) const {
  const std::optional<int> layer = m_Layers.find(layerName);
  const Vector2 heading = direction.normalized();
  // Written as a negation so that a NaN distance is turned away too; distance <= 0 would let it
  // through.
  if (!layer || heading == Vector2{} || !(distance > 0)) return std::nullopt;
  const float length = std::isfinite(distance) ? distance : kLongestRay;
  NearestOnLayer nearest(m_Layers.categoryBits(*layer), length);
  m_World->RayCast(&nearest, toBox2D(origin), toBox2D(origin + heading * length));
  return nearest.hit();
}

template <class Visit>
void PhysicsSystem::forEachBodyOwner(Visit visit) {
  // The next body is read after the visit, so a visitor must not destroy the body it is called
  // for.
  for (b2Body* body = m_World->GetBodyList(); body; body = body->GetNext()) {
    if (PhysicsBodyOwner* owner = PhysicsBodyOwner::of(*body)) visit(*owner);
  }
}

void PhysicsSystem::onFrameStart() {
  forEachBodyOwner([](PhysicsBodyOwner& owner) { owner.syncWithTransform(); });
}

void PhysicsSystem::onPhysicsStep(float fixedDeltaTime) {
  forEachBodyOwner([fixedDeltaTime](PhysicsBodyOwner& owner) {
    // Syncing comes before beforeStep for each owner: a teleport by game code changes the step
    // pose that beforeStep starts from.
    owner.syncWithTransform();
    owner.beforeStep(fixedDeltaTime);
  });
  m_World->Step(fixedDeltaTime, m_Settings.velocityIterations, m_Settings.positionIterations);
  forEachBodyOwner([](PhysicsBodyOwner& owner) { owner.afterStep(); });
  m_Triggers->scanKinematicOverlaps(*m_World);
  // Delivered last, when transforms already show the new poses and Step no longer locks the world.
  m_Triggers->deliver();
}

void PhysicsSystem::onOriginShift(Vector2 shift) {
  // Box2D subtracts the shift from body positions, so a body at x = 1005 shifted by 1000 lands at
  // 5; owners must subtract the same amount.
  m_World->ShiftOrigin(toBox2D(shift));
  forEachBodyOwner([shift](PhysicsBodyOwner& owner) { owner.shiftOrigin(shift); });
}

void PhysicsSystem::onPhysicsStepsDone() {
  const float fraction = m_Engine.time().physicsInterpolation();
  const float step = m_Engine.time().fixedDeltaTime();
  forEachBodyOwner([fraction, step](PhysicsBodyOwner& owner) { owner.showPoseForDrawing(fraction, step); });
}

}  // namespace engine
