/*
 * Puts a collider's shapes into the Box2D world as fixtures, on the body of the nearest rigid body
 * that takes it or else on a static body made here. Enabling runs attach, which finds the physics
 * system, settles the body and then calls the derived class's addShapes; the add calls map points
 * into the body's space and end in addFixture. m_Body must therefore be set before any shape is
 * added, and m_Fixtures lists what destroyFixtures has to remove. Changing the offset or trigger
 * setting rebuilds the fixtures on the same body, while detach gives up the body too.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/Box2DConversions.h"

namespace engine {
namespace {

// Box2D welds points closer than half its slop and cannot take a polygon
// without area (it would put a 2 x 2 box in its place): such a sliver is left out.
bool isSolidEnoughForBox2D(std::span<const b2Vec2> corners) {
  constexpr float kWeldDistance = 0.5f * b2_linearSlop;
  int distinct = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const bool bWelded = std::any_of(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const b2Vec2& earlier) {
                                       return b2DistanceSquared(earlier, corners[i]) < kWeldDistance * kWeldDistance;
                                     });
    if (!bWelded) ++distinct;
  }
  // The cross products sum to twice the signed area: a unit square gives 2 or -2 by its winding.
  // Mirroring flips the sign, hence the absolute value below.
  float twiceArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) twiceArea += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
  return distinct >= 3 && std::fabs(twiceArea) / 2 > b2_linearSlop * b2_linearSlop;
}

}  // namespace

Collider2D::Collider2D(ColliderDef def) : m_Settings(std::move(def)) {}

// Harmless when never attached or already detached: with no body, no fixtures and no rigid body,
// detach has nothing to undo.
Collider2D::~Collider2D() { detach(); }

// Reads back the pointer that addFixture stored, so the fixture must be one made there.
Collider2D* Collider2D::of(b2Fixture& fixture) { return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return m_Rigidbody.get(); }

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() { detach(); }

// --- settings ------------------------------------------------------------------

void Collider2D::setOffset(Vector2 offset) {
  m_Settings.offset = offset;
  rebuildShapes();
}

void Collider2D::setTrigger(bool isTrigger) {
  m_Settings.isTrigger = isTrigger;
  rebuildShapes();
}

void Collider2D::setLayer(std::string_view layerName) {
  m_Settings.layer = std::string(layerName);
  // Before the first attach only the name is kept; attach turns it into a number.
  if (!m_System) return;
  m_Layer = m_System->layers().layerNamed(layerName);
  applyFilter();
}

// --- joining the world ---------------------------------------------------------

Rigidbody2D* Collider2D::nearestRigidbody() const {
  for (GameObject* object = &gameObject(); object; object = object->parent()) {
    Rigidbody2D* body = object->getComponent<Rigidbody2D>();
    // A body that cannot carry colliders does not end the search: the walk goes on to the parents.
    if (body && body->canCarryColliders()) return body;
  }
  return nullptr;
}

void Collider2D::attach() {
  if (m_Body) return;
  m_System = world().service<PhysicsSystem>();
  if (!m_System) {
    if (!m_bMissingPhysicsReported) Log::warning("[Physics] No physics system: " + gameObject().name() + " collides with nothing");
    m_bMissingPhysicsReported = true;
    return;
  }
  m_Layer = m_System->layers().layerNamed(m_Settings.layer);
  Rigidbody2D* rigidbody = nearestRigidbody();
  // The rigid body may hand back no body; the collider then stands alone, and m_Rigidbody stays
  // empty.
  if (rigidbody) m_Body = rigidbody->attachCollider(*this);
  if (m_Body) {
    m_Rigidbody = rigidbody;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toBox2D(transform().position().xy());
    def.angle = transform().rotation() * kDegToRad;
    // Must come before CreateBody, which copies what it needs from the definition.
    claim(def);
    m_Body = m_System->world().CreateBody(&def);
    m_bOwnsBody = true;
  }
  addShapes();
  // Once, after all the shapes are in, so that the mass counts every one of them.
  if (rigidbody && m_Rigidbody) rigidbody->refreshMass();
}

void Collider2D::detach() {
  // Fixtures go first, while m_Body is still valid; destroying the body would free them and leave
  // m_Fixtures dangling.
  destroyFixtures();
  if (m_bOwnsBody && m_Body) {
    m_System->world().DestroyBody(m_Body);
  } else if (Rigidbody2D* rigidbody = m_Rigidbody.get()) {
    rigidbody->detachCollider(*this);
  }
  m_Body = nullptr;
  m_bOwnsBody = false;
  m_Rigidbody = nullptr;
}

// Runs the search for a rigid body afresh, so the collider can end up on a different body than
// before.
void Collider2D::reattach() {
  detach();
  if (isActiveAndEnabled() && !isPendingDestroy()) attach();
}

void Collider2D::loseBody() {
  // Only forgets the pointers: Box2D frees fixtures along with their body, so destroying them here
  // would touch freed memory.
  m_Fixtures.clear();
  m_Body = nullptr;
  m_bOwnsBody = false;
  m_Rigidbody = nullptr;
}

void Collider2D::forgetPhysicsWorld() {
  loseBody();
  m_System = nullptr;
}

void Collider2D::syncWithTransform() {
  if (!m_bOwnsBody || !m_Body) return;
  const Vector2 position = transform().position().xy();
  const float angle = transform().rotation() * kDegToRad;
  // Exact comparison works because the simulation never moves a static body: it keeps the values
  // last written. An unmoved collider thus skips SetTransform.
  if (position != fromBox2D(m_Body->GetPosition()) || angle != m_Body->GetAngle()) {
    m_Body->SetTransform(toBox2D(position), angle);
  }
}

// --- shapes --------------------------------------------------------------------

void Collider2D::rebuildShapes() {
  if (!m_Body) return;  // built when the collider joins the world
  // Shapes are placed from where the object stands now: a body of its own
  // stands there first (the object may have moved since the last sync).
  syncWithTransform();
  destroyFixtures();
  addShapes();
  if (Rigidbody2D* rigidbody = m_Rigidbody.get()) rigidbody->refreshMass();
}

void Collider2D::destroyFixtures() {
  if (m_Body) {
    for (b2Fixture* fixture : m_Fixtures) m_Body->DestroyFixture(fixture);
  }
  m_Fixtures.clear();
}

b2Filter Collider2D::filter() const {
  b2Filter filter;
  filter.categoryBits = m_System->layers().categoryBits(m_Layer);
  filter.maskBits = m_System->layers().maskBits(m_Layer);
  return filter;
}

void Collider2D::applyFilter() {
  // SetFilterData also marks existing contacts to be filtered again, so the fixtures need no
  // rebuilding.
  for (b2Fixture* fixture : m_Fixtures) fixture->SetFilterData(filter());
}

// Needs m_Body and m_System. The shape may be a local of the caller, since CreateFixture clones
// it. With density 1 a solid shape's mass equals its area.
void Collider2D::addFixture(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.friction = m_Settings.friction;
  def.restitution = m_Settings.bounciness;
  def.isSensor = m_Settings.isTrigger;
  // Triggers weigh nothing: a pickup zone on the wolf does not move its centre.
  def.density = m_Settings.isTrigger ? 0.0f : 1.0f;
  def.filter = filter();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  m_Fixtures.push_back(m_Body->CreateFixture(&def));
}

b2Vec2 Collider2D::toBodySpace(Vector2 local) const {
  // The offset is added before the transform, so it scales and turns with the object: at scale 2,
  // local (0.5, 0) with offset (1, 0) lands 3 units from the object's origin.
  const Vector3 world = transform().transformPoint(Vector3(local + m_Settings.offset));
  return m_Body->GetLocalPoint(b2Vec2(world.x, world.y));
}

void Collider2D::addCircle(Vector2 center, float radius) {
  const Vector3 scale = transform().lossyScale();
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  const float scaledRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  // Written as a negation so that a NaN radius is refused too.
  if (!(scaledRadius > b2_linearSlop)) {
    Log::warning("[Physics] " + gameObject().name() + ": a circle needs a radius above 0");
    return;
  }
  b2CircleShape circle;
  circle.m_p = toBodySpace(center);
  circle.m_radius = scaledRadius;
  addFixture(circle);
}

void Collider2D::addConvexPolygon(std::span<const Vector2> corners) {
  if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
    Log::error("[Physics] " + gameObject().name() + ": a convex shape has 3 to 8 corners");
    return;
  }
  std::array<b2Vec2, b2_maxPolygonVertices> mapped;
  for (std::size_t i = 0; i < corners.size(); ++i) mapped[i] = toBodySpace(corners[i]);
  const std::span<const b2Vec2> points(mapped.data(), corners.size());
  // Tested after mapping, because the object's scale can flatten a sound outline.
  if (!isSolidEnoughForBox2D(points)) {
    Log::warning("[Physics] " + gameObject().name() + ": a shape too thin to collide was left out");
    return;
  }
  b2PolygonShape polygon;
  // Set builds the convex hull itself, so either winding is accepted.
  polygon.Set(points.data(), static_cast<int32>(points.size()));
  addFixture(polygon);
}

void Collider2D::addChain(std::span<const Vector2> points, Vector2 previousGhost, Vector2 nextGhost) {
  std::vector<b2Vec2> mapped;
  for (Vector2 point : points) {
    const b2Vec2 inBody = toBodySpace(point);
    // Measured from the last point kept, so short steps add up: with a slop of 0.005, points at 0,
    // 0.004 and 0.008 keep the first and third.
    if (mapped.empty() || b2DistanceSquared(inBody, mapped.back()) > b2_linearSlop * b2_linearSlop) {
      mapped.push_back(inBody);
    }
  }
  if (mapped.size() < 2) {
    Log::warning("[Physics] " + gameObject().name() + ": a chain needs two points apart");
    return;
  }
  b2Vec2 before = toBodySpace(previousGhost);
  b2Vec2 after = toBodySpace(nextGhost);
  // Box2D's chains are solid on the right of their direction; a mirrored
  // object already turns ours round.
  const Vector3 scale = transform().lossyScale();
  if (scale.x * scale.y > 0) {
    // The ghosts swap with the order: points 0, 1, 2 with ghosts -1 and 3 become 2, 1, 0 with
    // ghosts 3 and -1.
    std::reverse(mapped.begin(), mapped.end());
    std::swap(before, after);
  }
  b2ChainShape chain;
  chain.CreateChain(mapped.data(), static_cast<int32>(mapped.size()), before, after);
  addFixture(chain);
}

}  // namespace engine
