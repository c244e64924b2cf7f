#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Collider2D;

// Which pairs of colliders overlap where a trigger is involved, and the
// enters and exits to tell once a step is over. Box2D reports contacts from
// inside its step, when nothing may change the world: the listener only
// counts them here. A pair counts once however many shapes of its colliders
// touch (a polygon split in pieces, a chain of edges), and only a change that
// lasts until the delivery is told: a body switched from dynamic to kinematic
// while in a trigger loses its Box2D contact and gains an overlap found by
// the scan in the same step, which is no exit and no new enter.
class TriggerTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Box2D makes no contacts between two bodies that are not dynamic, but a
  // kinematic body gliding through a static trigger is still meant to enter it.
  void scanKinematicOverlaps(b2World& world);

  // Tells the receivers of every enter and exit since the last delivery.
  void deliver();

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
    int contacts = 0;
    bool bReportedTouching = false;
  };
  struct Change {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
    bool bEnter = false;
  };

  static PairKey keyOf(const Collider2D& a, const Collider2D& b);
  static bool collidersOverlap(const Collider2D& a, const Collider2D& b);
  bool isAwaitingBox2DContact(const PairKey& key) const;
  void countContact(Collider2D& a, Collider2D& b, int delta);
  void countContact(const PairKey& key, int delta);
  static void tell(const Change& change);

  std::map<PairKey, Pair> m_Pairs;
  std::vector<PairKey> m_Changed;
  std::set<PairKey> m_KinematicOverlaps;
};

}  // namespace engine
