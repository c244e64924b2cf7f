/*
 * Keeps a Box2D body and its object's transform in agreement although either may be moved. It
 * remembers the poses of the last two steps and the pose last written to the transform; a
 * transform that no longer matches the latter was moved by game code and teleports the body. The
 * body is made on demand by ensureBody, and none is made again after release. Each step relies on
 * the order syncWithTransform, beforeStep, Box2D's step, afterStep; showPoseForDrawing may then
 * show another pose until the next sync restores the step's.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/Box2DConversions.h"

namespace engine {
namespace {

// A body needs some mass to be pushed; Box2D would silently make it 1.
constexpr float kLightestMass = 1e-4f;
// A body without solid colliders turns as a disc of radius 1 would.
constexpr float kInertiaPerMassWithoutColliders = 0.5f;

b2BodyType toBox2D(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D(RigidbodyDef def) : m_Settings(def) {
  m_Settings.mass = std::max(m_Settings.mass, kLightestMass);
}

Rigidbody2D::~Rigidbody2D() { releaseBody(); }

// --- lifecycle -----------------------------------------------------------------

void Rigidbody2D::onCreate() {
  ensureBody();
  adoptStaticColliders();
}

void Rigidbody2D::onEnable() {
  if (!ensureBody()) return;
  m_Body->SetEnabled(true);
  // A pooled object comes back wherever it was put while it was off.
  placeAt(transformPose());
}

void Rigidbody2D::onDisable() {
  if (m_Body) m_Body->SetEnabled(false);
  // A move still waiting would otherwise be carried out at the first step after the body comes
  // back.
  m_PendingMovePosition.reset();
  m_PendingMoveRotation.reset();
}

void Rigidbody2D::onDestroy() { releaseBody(); }

b2Body* Rigidbody2D::ensureBody() {
  // After release this returns null, so a late call to a setter cannot bring the body back.
  if (m_Body || m_bReleased) return m_Body;
  m_System = world().service<PhysicsSystem>();
  // The lookup is tried again at each call, but the warning is logged once per component.
  if (!m_System) {
    if (!m_bMissingPhysicsReported) Log::warning("[Physics] No physics system: " + gameObject().name() + " has no body");
    m_bMissingPhysicsReported = true;
    return nullptr;
  }
  const Pose pose = transformPose();
  b2BodyDef def;
  def.type = toBox2D(m_Settings.type);
  def.position = toBox2D(pose.position);
  def.angle = pose.degrees * kDegToRad;
  def.linearDamping = m_Settings.linearDrag;
  def.angularDamping = m_Settings.angularDrag;
  def.gravityScale = m_Settings.gravityScale;
  def.fixedRotation = m_Settings.fixedRotation;
  def.allowSleep = m_Settings.canSleep;
  // A body made while its object is inactive starts disabled; onEnable switches it on.
  def.enabled = isActiveAndEnabled();
  claim(def);
  m_Body = m_System->world().CreateBody(&def);
  // The step poses are read back from the body, while m_ShownPose keeps the transform's own
  // reading: the trip through radians may alter the last digits, and a mismatch with the transform
  // would count as a teleport.
  m_StepPose = m_PreviousStepPose = bodyPose();
  m_ShownPose = pose;
  m_bShowingStepPose = true;
  refreshMass();
  return m_Body;
}

void Rigidbody2D::releaseBody() {
  // Set before anything else so that ensureBody and canCarryColliders refuse this body when the
  // colliders attach anew below. A second call, as from the destructor after onDestroy, finds
  // m_Body null and returns.
  m_bReleased = true;
  if (!m_Body) return;
  // The list is moved out so that a detachCollider call during the loops cannot change what is
  // being walked.
  const std::vector<Ref<Collider2D>> colliders = std::move(m_Colliders);
  m_Colliders.clear();
  for (const Ref<Collider2D>& collider : colliders) {
    if (collider) collider->loseBody();
  }
  // DestroyBody frees the fixtures along with the body, so the colliders have to let go of them
  // first.
  m_System->world().DestroyBody(m_Body);
  m_Body = nullptr;
  // Colliders that stay (only this component went) stand on their own now.
  for (const Ref<Collider2D>& collider : colliders) {
    if (collider && collider->isActiveAndEnabled() && !collider->isPendingDestroy()) collider->attach();
  }
}

// Colliders that came alive before this body did stand on static bodies of
// their own; they belong to this one now.
void Rigidbody2D::adoptStaticColliders() {
  std::vector<Collider2D*> colliders;
  gameObject().collectComponentsInChildren(colliders);
  for (Collider2D* collider : colliders) {
    // The search also finds colliders below a nested rigid body; those have another nearest body
    // and are left to it.
    if (collider->isStandingAlone() && collider->nearestRigidbody() == this) collider->reattach();
  }
}

b2Body* Rigidbody2D::attachCollider(Collider2D& collider) {
  if (!ensureBody()) return nullptr;
  // A collider may attach more than once, and a second entry would have it told twice when the
  // body goes.
  const bool bKnown = std::any_of(m_Colliders.begin(), m_Colliders.end(),
                                  [&collider](const Ref<Collider2D>& known) { return known.get() == &collider; });
  if (!bKnown) m_Colliders.emplace_back(&collider);
  return m_Body;
}

void Rigidbody2D::detachCollider(Collider2D& collider) {
  // References whose collider is already gone are cleared out in the same pass.
  std::erase_if(m_Colliders, [&collider](const Ref<Collider2D>& known) { return !known || known.get() == &collider; });
  refreshMass();
}

// Replaces the mass Box2D derives from densities by the set mass, keeping the centre and the
// spread the fixtures give. Densities thus matter only relative to each other, and a fixture of
// density zero adds nothing.
void Rigidbody2D::refreshMass() {
  if (!m_Body || m_Body->GetType() != b2_dynamicBody) return;
  b2MassData natural{};
  natural.center.SetZero();
  for (b2Fixture* fixture = m_Body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->GetDensity() <= 0) continue;
    b2MassData piece;
    fixture->GetMassData(&piece);
    natural.mass += piece.mass;
    // Centres are summed weighted by mass and divided by the total below; the inertias can simply
    // be added, as they share the body's origin as axis.
    natural.center += piece.mass * piece.center;
    natural.I += piece.I;
  }
  b2MassData wanted{};
  wanted.mass = m_Settings.mass;
  if (natural.mass > 0) {
    const b2Vec2 center = (1.0f / natural.mass) * natural.center;
    // Box2D's inertia is about the body's origin: scale it about the centre.
    const float centralInertia = natural.I - natural.mass * b2Dot(center, center);
    wanted.center = center;
    // SetMassData expects the inertia about the origin again, so the centre's share is added back
    // with the new mass. With natural mass 2, centre at distance 3 and inertia 20, the central
    // part is 20 - 18 = 2; for a set mass of 4 this gives 2 * 2 + 4 * 9 = 40.
    wanted.I = centralInertia * (wanted.mass / natural.mass) + wanted.mass * b2Dot(center, center);
  } else {
    wanted.center.SetZero();
    wanted.I = wanted.mass * kInertiaPerMassWithoutColliders;
  }
  m_Body->SetMassData(&wanted);
}

// --- settings ------------------------------------------------------------------

void Rigidbody2D::setBodyType(BodyType type) {
  m_Settings.type = type;
  if (!ensureBody()) return;
  m_Body->SetType(toBox2D(type));
  // SetType makes Box2D recompute the mass from the densities, which would discard the set mass.
  refreshMass();
}

void Rigidbody2D::setMass(float mass) {
  m_Settings.mass = std::max(mass, kLightestMass);
  // Without a body the value is only stored; ensureBody applies it when it makes one.
  refreshMass();
}

void Rigidbody2D::setLinearDrag(float drag) {
  m_Settings.linearDrag = drag;
  if (ensureBody()) m_Body->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  m_Settings.angularDrag = drag;
  if (ensureBody()) m_Body->SetAngularDamping(drag);
}

void Rigidbody2D::setGravityScale(float scale) {
  m_Settings.gravityScale = scale;
  if (ensureBody()) m_Body->SetGravityScale(scale);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  m_Settings.fixedRotation = fixed;
  if (!ensureBody()) return;
  m_Body->SetFixedRotation(fixed);
  // SetFixedRotation also resets the mass data from the densities, so the set mass has to be put
  // back.
  refreshMass();
}

void Rigidbody2D::setInterpolation(Interpolation interpolation) {
  m_Settings.interpolation = interpolation;
  // Drawing starts from where the body is, not from a pose long past.
  m_PreviousStepPose = m_StepPose;
}

// --- motion --------------------------------------------------------------------

Vector2 Rigidbody2D::velocity() const { return m_Body ? fromBox2D(m_Body->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::setVelocity(Vector2 velocity) {
  if (ensureBody()) m_Body->SetLinearVelocity(toBox2D(velocity));
}

float Rigidbody2D::angularVelocity() const { return m_Body ? m_Body->GetAngularVelocity() * kRadToDeg : 0; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (ensureBody()) m_Body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::addForce(Vector2 force) {
  // The true wakes a sleeping body, which would otherwise ignore the force.
  if (ensureBody()) m_Body->ApplyForceToCenter(toBox2D(force), true);
}

void Rigidbody2D::addImpulse(Vector2 impulse) {
  if (ensureBody()) m_Body->ApplyLinearImpulseToCenter(toBox2D(impulse), true);
}

void Rigidbody2D::movePosition(Vector2 position) {
  // Only noted here; beforeStep turns it into a velocity and afterStep clears it.
  if (ensureBody()) m_PendingMovePosition = position;
}

void Rigidbody2D::moveRotation(float degrees) {
  if (ensureBody()) m_PendingMoveRotation = degrees;
}

Vector2 Rigidbody2D::position() const { return m_Body ? m_StepPose.position : transformPose().position; }

void Rigidbody2D::setPosition(Vector2 position) {
  // Starts from the step pose because the transform may be showing an interpolated one, whose
  // angle would otherwise be written into the body.
  Pose pose = m_Body ? m_StepPose : transformPose();
  pose.position = position;
  placeAt(pose);
}

float Rigidbody2D::rotation() const { return m_Body ? m_StepPose.degrees : transformPose().degrees; }

void Rigidbody2D::setRotation(float degrees) {
  Pose pose = m_Body ? m_StepPose : transformPose();
  pose.degrees = degrees;
  placeAt(pose);
}

void Rigidbody2D::sleep() {
  if (m_Body) m_Body->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
  if (m_Body) m_Body->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const { return m_Body && !m_Body->IsAwake(); }

// --- poses -----------------------------------------------------------------------

Rigidbody2D::Pose Rigidbody2D::bodyPose() const {
  return {fromBox2D(m_Body->GetPosition()), m_Body->GetAngle() * kRadToDeg};
}

Rigidbody2D::Pose Rigidbody2D::transformPose() const {
  return {transform().position().xy(), transform().rotation()};
}

void Rigidbody2D::showPose(const Pose& pose) {
  Transform& shown = transform();
  // The physics knows only x and y, so the object's depth is kept.
  shown.setPosition({pose.position, shown.position().z});
  shown.setRotation(pose.degrees);
  // Read back instead of copied from pose: the transform may return slightly different numbers
  // than it was given, and syncWithTransform compares exactly.
  m_ShownPose = transformPose();
}

// A teleport: no interpolation from where the body was.
void Rigidbody2D::placeAt(const Pose& pose) {
  if (ensureBody()) {
    m_Body->SetTransform(toBox2D(pose.position), pose.degrees * kDegToRad);
    // With both step poses equal, interpolation has no distance to blend across.
    m_StepPose = m_PreviousStepPose = pose;
  }
  showPose(pose);
  m_bShowingStepPose = true;
}

bool Rigidbody2D::isSimulated() const { return m_Body && m_Body->IsEnabled(); }

void Rigidbody2D::syncWithTransform() {
  if (!isSimulated()) return;
  const Pose shown = transformPose();
  if (shown != m_ShownPose) {
    // A move by game code wins even while a drawing pose is shown, and is taken as the body's new
    // place.
    placeAt(shown);
  } else if (!m_bShowingStepPose) {
    // Physics moments read the body where the physics left it, not where it was drawn.
    showPose(m_StepPose);
    m_bShowingStepPose = true;
  }
}

void Rigidbody2D::shiftOrigin(Vector2 shift) {
  // The transform moved with its root object; the poses it is read against
  // move the same way, so that no one takes the shift for a teleport.
  m_PreviousStepPose.position -= shift;
  m_StepPose.position -= shift;
  m_ShownPose.position -= shift;
  if (m_PendingMovePosition) *m_PendingMovePosition -= shift;
}

void Rigidbody2D::beforeStep(float stepSeconds) {
  if (!isSimulated()) return;
  // Taken after the sync, so a teleport made before this step is already the starting point of the
  // blend.
  m_PreviousStepPose = m_StepPose;
  if (!m_PendingMovePosition && !m_PendingMoveRotation) return;
  // The velocities are overwritten for this one step only; afterStep puts these back.
  m_VelocityBeforeMove = velocity();
  m_AngularVelocityBeforeMove = m_Body->GetAngularVelocity();
  // Moving by velocity for one step pushes what is in the way.
  if (m_PendingMovePosition) {
    // The speed that covers the gap in exactly one step: from x = 1 to 1.5 in 0.02 s is 25 units
    // per second.
    m_Body->SetLinearVelocity(toBox2D((*m_PendingMovePosition - m_StepPose.position) / stepSeconds));
  }
  if (m_PendingMoveRotation) {
    // The difference is not wrapped: from 350 to 10 degrees the body turns back by 340, while a
    // target of 370 turns it on by 20.
    m_Body->SetAngularVelocity((*m_PendingMoveRotation - m_StepPose.degrees) * kDegToRad / stepSeconds);
  }
}

void Rigidbody2D::afterStep() {
  if (!isSimulated()) return;
  if (m_PendingMovePosition || m_PendingMoveRotation) {
    const Pose reached = bodyPose();
    // A part that was not asked for keeps what the step made of it, so moveRotation alone leaves
    // the position to the physics.
    const Vector2 target = m_PendingMovePosition.value_or(reached.position);
    const float degrees = m_PendingMoveRotation.value_or(reached.degrees);
    // Damping, contacts or rounding can leave the body off its target, so it is set there exactly.
    m_Body->SetTransform(toBox2D(target), degrees * kDegToRad);
    // Without this the body would coast on at the speed of the move.
    m_Body->SetLinearVelocity(toBox2D(m_VelocityBeforeMove));
    m_Body->SetAngularVelocity(m_AngularVelocityBeforeMove);
    m_PendingMovePosition.reset();
    m_PendingMoveRotation.reset();
  }
  // Read after the correction above, so that the step pose and the transform hold the exact
  // target.
  m_StepPose = bodyPose();
  showPose(m_StepPose);
  m_bShowingStepPose = true;
}

void Rigidbody2D::showPoseForDrawing(float fractionOfStep, float stepSeconds) {
  if (!isSimulated()) return;
  switch (m_Settings.interpolation) {
    case Interpolation::None:
      // The transform already shows the step pose, so m_bShowingStepPose stays true.
      return;
    case Interpolation::Interpolate:
      // From x = 2 to x = 3 with a fraction of 0.25 this shows 2.25, so the drawing trails the
      // physics by up to a step.
      showPose({lerp(m_PreviousStepPose.position, m_StepPose.position, fractionOfStep),
                lerp(m_PreviousStepPose.degrees, m_StepPose.degrees, fractionOfStep)});
      break;
    case Interpolation::Extrapolate: {
      const float ahead = fractionOfStep * stepSeconds;
      // Half of a 0.02 s step at 10 units per second shows the body 0.1 units past its step pose.
      showPose({m_StepPose.position + velocity() * ahead, m_StepPose.degrees + angularVelocity() * ahead});
      break;
    }
  }
  // Tells the next syncWithTransform to put the step pose back, unless game code has moved the
  // transform by then.
  m_bShowingStepPose = false;
}

// No DestroyBody here, as the world frees its bodies itself. With m_Body null and m_bReleased set,
// a later releaseBody returns early and ensureBody makes no new body.
void Rigidbody2D::forgetPhysicsWorld() {
  for (const Ref<Collider2D>& collider : m_Colliders) {
    if (collider) collider->forgetPhysicsWorld();
  }
  m_Colliders.clear();
  m_Body = nullptr;
  m_System = nullptr;
  m_bReleased = true;
}

}  // namespace engine
