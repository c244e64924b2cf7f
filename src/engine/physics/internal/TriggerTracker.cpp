#include "engine/physics/internal/TriggerTracker.h"

#include "engine/core/Events.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerReceiver.h"

namespace engine {
namespace {

std::uint64_t keyPart(SlotId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }

bool involvesTrigger(const b2Fixture& a, const b2Fixture& b) { return a.IsSensor() || b.IsSensor(); }

// Box2D's own filter rule, for the overlaps it does not look for itself.
bool layersMeet(const b2Fixture& a, const b2Fixture& b) {
  const b2Filter& fa = a.GetFilterData();
  const b2Filter& fb = b.GetFilterData();
  return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

bool fixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
  const b2Transform& ta = a.GetBody()->GetTransform();
  const b2Transform& tb = b.GetBody()->GetTransform();
  for (int i = 0; i < a.GetShape()->GetChildCount(); ++i) {
    for (int j = 0; j < b.GetShape()->GetChildCount(); ++j) {
      if (b2TestOverlap(a.GetShape(), i, b.GetShape(), j, ta, tb)) return true;
    }
  }
  return false;
}

// Finds the fixtures of non-dynamic bodies that overlap one fixture of a
// kinematic body, where a trigger is involved.
class KinematicOverlapQuery final : public b2QueryCallback {
 public:
  KinematicOverlapQuery(const b2Fixture& moving, std::vector<b2Fixture*>& found)
      : m_Moving(moving), m_Found(found) {}

  bool ReportFixture(b2Fixture* candidate) override {
    if (candidate->GetBody() == m_Moving.GetBody()) return true;
    if (candidate->GetBody()->GetType() == b2_dynamicBody) return true;  // Box2D reports those
    if (!involvesTrigger(m_Moving, *candidate) || !layersMeet(m_Moving, *candidate)) return true;
    if (fixturesOverlap(m_Moving, *candidate)) m_Found.push_back(candidate);
    return true;
  }

 private:
  const b2Fixture& m_Moving;
  std::vector<b2Fixture*>& m_Found;
};

// Tells the components of one object, not its children, as Box2D's pairs
// concern the object that carries the collider.
void tellComponents(GameObject& object, Collider2D& other, bool bEnter) {
  const auto moment = bEnter ? &TriggerReceiver::onTriggerEnter2D : &TriggerReceiver::onTriggerExit2D;
  forEachReceiver<TriggerReceiver>(object, [&](TriggerReceiver& receiver) { (receiver.*moment)(other); });
}

void tellSide(Collider2D& self, Collider2D& other, bool bEnter) {
  GameObject& own = self.gameObject();
  tellComponents(own, other, bEnter);
  Rigidbody2D* body = self.attachedRigidbody();
  if (body && &body->gameObject() != &own) tellComponents(body->gameObject(), other, bEnter);
}

bool isInPlay(const Collider2D& collider) { return !collider.isPendingDestroy() && collider.isActiveAndEnabled(); }

}  // namespace

bool TriggerTracker::collidersOverlap(const Collider2D& a, const Collider2D& b) {
  for (const b2Fixture* fa : a.m_Fixtures) {
    for (const b2Fixture* fb : b.m_Fixtures) {
      if (fixturesOverlap(*fa, *fb)) return true;
    }
  }
  return false;
}

TriggerTracker::PairKey TriggerTracker::keyOf(const Collider2D& a, const Collider2D& b) {
  const std::uint64_t ka = keyPart(a.id()), kb = keyPart(b.id());
  return ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
}

void TriggerTracker::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (involvesTrigger(a, b)) countContact(*Collider2D::of(a), *Collider2D::of(b), +1);
}

void TriggerTracker::EndContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (involvesTrigger(a, b)) countContact(*Collider2D::of(a), *Collider2D::of(b), -1);
}

void TriggerTracker::countContact(Collider2D& a, Collider2D& b, int delta) {
  const PairKey key = keyOf(a, b);
  auto [entry, bNew] = m_Pairs.try_emplace(key);
  if (bNew) {
    const bool bFirst = keyPart(a.id()) == key.first;
    entry->second.first = bFirst ? &a : &b;
    entry->second.second = bFirst ? &b : &a;
  }
  countContact(key, delta);
}

void TriggerTracker::countContact(const PairKey& key, int delta) {
  auto entry = m_Pairs.find(key);
  if (entry == m_Pairs.end()) return;
  entry->second.contacts += delta;
  m_Changed.push_back(key);
}

void TriggerTracker::scanKinematicOverlaps(b2World& world) {
  std::set<PairKey> overlaps;
  std::vector<b2Fixture*> found;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* moving = body->GetFixtureList(); moving; moving = moving->GetNext()) {
      found.clear();
      KinematicOverlapQuery query(*moving, found);
      for (int child = 0; child < moving->GetShape()->GetChildCount(); ++child) {
        world.QueryAABB(&query, moving->GetAABB(child));
      }
      Collider2D& self = *Collider2D::of(*moving);
      for (b2Fixture* other : found) {
        Collider2D& met = *Collider2D::of(*other);
        const PairKey key = keyOf(self, met);
        // Two kinematic bodies find each other twice; a chain's edges find a body once each.
        if (!overlaps.insert(key).second) continue;
        if (!m_KinematicOverlaps.contains(key)) countContact(self, met, +1);
      }
    }
  }
  for (const PairKey& key : m_KinematicOverlaps) {
    if (overlaps.contains(key)) continue;
    if (isAwaitingBox2DContact(key)) {
      overlaps.insert(key);
    } else {
      countContact(key, -1);
    }
  }
  m_KinematicOverlaps = std::move(overlaps);
}

// A body just turned dynamic inside a trigger: Box2D makes the contact at the
// end of this step and reports it at the next. Until then the overlap found
// while it was kinematic holds, so that the change is no exit and new enter.
bool TriggerTracker::isAwaitingBox2DContact(const PairKey& key) const {
  const auto entry = m_Pairs.find(key);
  if (entry == m_Pairs.end()) return false;
  const Pair& pair = entry->second;
  const bool bBox2DTouches = pair.contacts > 1;
  return !bBox2DTouches && pair.first && pair.second && collidersOverlap(*pair.first, *pair.second);
}

void TriggerTracker::deliver() {
  std::vector<PairKey> changed;
  changed.swap(m_Changed);
  std::vector<Change> changes;
  for (const PairKey& key : changed) {
    auto entry = m_Pairs.find(key);
    if (entry == m_Pairs.end()) continue;
    Pair& pair = entry->second;
    const bool bTouching = pair.contacts > 0;
    if (bTouching != pair.bReportedTouching) {
      pair.bReportedTouching = bTouching;
      changes.push_back({pair.first, pair.second, bTouching});
    }
    if (!bTouching) m_Pairs.erase(entry);
  }
  // The receivers may change the world: the pairs are settled first.
  for (const Change& change : changes) tell(change);
}

void TriggerTracker::tell(const Change& change) {
  Collider2D* first = change.first.get();
  Collider2D* second = change.second.get();
  // A collider destroyed since leaves no one to tell, or no one to name.
  if (!first || !second) return;
  // A star picked up (destroyed or put back in its pool) by one receiver is
  // not picked up again by the next step's news.
  if (change.bEnter && (!isInPlay(*first) || !isInPlay(*second))) return;
  tellSide(*first, *second, change.bEnter);
  tellSide(*second, *first, change.bEnter);
}

}  // namespace engine
