/*
 * Checks that moving the world's origin leaves everything in the same place relative to everything
 * else. A shift asked for between frames is applied when the next frame runs: root objects move,
 * children follow through their parents, and components that keep world points are told the amount
 * so they can subtract it. The tests cover receivers, a body in motion, world space lines and
 * particles, and a chain collider rebuilt after its object moved.
 */
#include "engine/core/OriginShift.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Writes down every shift it hears, and keeps a world point of its own.
class RemembersAPoint : public engine::Component, public engine::OriginShiftReceiver {
 public:
  void onOriginShift(Vector2 shift) override {
    heard.push_back(shift);
    // Whoever holds world coordinates has to subtract the shift: 5000 - 4096 = 904, the value the
    // test expects.
    point -= shift;
  }
  std::vector<Vector2> heard;
  Vector2 point{5000, 2};
};

constexpr Vector2 kShift{4096, 0};

class OriginShift : public physics_test::PhysicsTest {};

TEST_F(OriginShift, moves_every_root_and_tells_every_receiver_once_between_frames) {
  engine::GameObject& root = objectAt({4100, 3});
  engine::GameObject& child = engine.world().createObject("Child", &root);
  // A child's local position must stay as it is. Shifting it as well as its root would move the
  // child twice.
  child.transform().setLocalPosition({1, 1, 0});
  auto& receiver = objectAt({0, 0}).addComponent<RemembersAPoint>();
  auto& asleep = objectAt({0, 0}).addComponent<RemembersAPoint>();
  asleep.gameObject().setActive(false);

  engine.shiftOrigin({2048, 0});
  engine.shiftOrigin({2048, 0});
  EXPECT_EQ(root.transform().position().x, 4100) << "nothing moves before the frame is over";
  steps(1);

  // 4100 - 4096 = 4, from two requests of 2048 applied as one.
  EXPECT_EQ(root.transform().position(), (Vector3{4, 3, 0}));
  EXPECT_EQ(child.transform().localPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(receiver.heard, std::vector<Vector2>{kShift}) << "the shifts of one frame add up";
  EXPECT_EQ(receiver.point, (Vector2{904, 2}));
  EXPECT_EQ(asleep.heard.size(), 1u) << "inactive ones keep their points too";
  EXPECT_EQ(engine.originOffsetX(), 4096);
  // A frame without a new request must not apply the old shift again, so the receiver still has
  // heard just one.
  steps(1);
  EXPECT_EQ(receiver.heard.size(), 1u);
}

TEST_F(OriginShift, a_moving_body_goes_on_as_if_nothing_had_moved) {
  // Two bodies sliding down the same ramp, one of them over a moved origin.
  const auto slideDown = [this](Vector2 origin, bool bShiftHalfWay) {
    // The ramp falls from (0, 20) to (40, 0) and then runs flat. The body starts near its top, at
    // (2, 22).
    objectAt(origin).addComponent<engine::EdgeChainCollider2D>(
        engine::EdgeChainDef{.points = {{0, 20}, {40, 0}, {80, 0}}});
    auto& body = bodyAt(origin + Vector2{2, 22}, {.interpolation = engine::Interpolation::Interpolate});
    body.gameObject().addComponent<engine::CircleCollider2D>();
    steps(40);
    if (bShiftHalfWay) engine.shiftOrigin(kShift);
    steps(40);
    // After a shift the body's position is smaller by kShift, so it is added back to make the two
    // runs comparable.
    const Vector2 travelled = body.position() - origin + (bShiftHalfWay ? kShift : Vector2{});
    const Vector2 velocity = body.velocity();
    // Walks a copy of the root list, so the loop does not depend on that list while it destroys
    // the objects in it.
    for (engine::GameObject* object : std::vector(engine.world().roots())) object->destroy();
    // Destruction waits for a frame; this one empties the world so the next run does not meet the
    // old ramp and body.
    steps(1);
    return std::pair{travelled, velocity};
  };
  // Both runs start at x = 4096, so they begin with the same float precision and differ only in
  // the shift halfway.
  const auto [shiftedTravel, shiftedVelocity] = slideDown({4096, 0}, true);
  const auto [plainTravel, plainVelocity] = slideDown({4096, 0}, false);
  // Only the float rounding of the smaller numbers tells the two apart.
  constexpr float kRounding = 0.01f;
  EXPECT_NEAR(shiftedTravel.x, plainTravel.x, kRounding);
  EXPECT_NEAR(shiftedTravel.y, plainTravel.y, kRounding);
  EXPECT_NEAR(shiftedVelocity.x, plainVelocity.x, kRounding);
  EXPECT_NEAR(shiftedVelocity.y, plainVelocity.y, kRounding);
}

TEST_F(OriginShift, what_is_drawn_in_world_space_stays_in_its_place) {
  engine::GameObject& holder = engine.world().createObject("Holder");
  engine::GameObject& drawn = engine.world().createObject("Drawn", &holder);
  auto& line = drawn.addComponent<engine::LineRenderer>();
  line.setPositions(std::vector<Vector3>{{4100, 1, 0}, {4110, 2, 0}});
  engine::ParticleEmitterDefinition still;
  // No automatic start, no speed and a long lifetime keep the three emitted particles alive and
  // still, so the shift alone can change their positions.
  still.bPlayOnStart = false;
  still.startLifetime = {100, 100};
  still.startSpeed = {0, 0};
  auto& particles = objectAt({4200, 5}).addComponent<engine::ParticleEmitter>(still);
  particles.emit(3);
  steps(1);
  const float leftBefore = particles.bounds().x;
  // The holder is a root: it moves, and its child's points with the world.
  engine.shiftOrigin(kShift);
  steps(1);
  EXPECT_EQ(line.positions()[0], (Vector3{4, 1, 0}));
  // 4200 - 4096 = 104.
  for (const auto& particle : particles.particles()) EXPECT_EQ(particle.position, (Vector2{104, 5}));
  EXPECT_NEAR(particles.bounds().x, leftBefore - kShift.x, 1e-3);
}

TEST(ColliderShapes, a_chain_rebuilt_after_its_object_moved_stands_where_the_object_is_now) {
  engine::Engine engine;
  engine::PhysicsSystem physics(engine);
  engine::GameObject& ground = engine.world().createObject("Ground");
  auto& chain = ground.addComponent<engine::EdgeChainCollider2D>(engine::EdgeChainDef{.points = {{0, 0}, {10, 0}}});
  // Gives the collider a frame at the old place first, so there is something to leave behind when
  // it is rebuilt.
  engine.runFrame(0.02);

  // Moved and rebuilt before any frame could carry its body along.
  ground.transform().setPosition({100, 0, 0});
  // Raises the points to y = 1, so with the object at x = 100 the chain runs from (100, 1) to
  // (110, 1). The ray cast down at x = 105 must hit it at height 1.
  chain.translateChain({0, 1});

  const auto hit = physics.raycast({105, 10}, {0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 1, 1e-4);
  EXPECT_FALSE(physics.raycast({5, 10}, {0, -1}, 20)) << "nothing left at the old place";
}

}  // namespace
