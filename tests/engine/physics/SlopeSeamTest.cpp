#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::ColliderDef;
using engine::Rigidbody2D;
using engine::Vector2;
using physics_test::PhysicsTest;

// A long descent as the slope makes them: half a cosine from a crest 40 high
// down to a valley 200 further on, then level ground.
constexpr float kDescentLength = 200;
constexpr float kDescentHeight = 40;
constexpr int kStretchMetres = 20;
constexpr int kStretchCount = 12;

float groundHeight(float x) {
  if (x >= kDescentLength) return 0;
  return kDescentHeight * (1 + std::cos(engine::kPi * x / kDescentLength)) / 2;
}

float groundSlope(float x) {
  if (x >= kDescentLength || x <= 0) return 0;
  return -kDescentHeight * engine::kPi / (2 * kDescentLength) * std::sin(engine::kPi * x / kDescentLength);
}

Vector2 groundPoint(int metre) { return {static_cast<float>(metre), groundHeight(static_cast<float>(metre))}; }

enum class Rider { Ball, Sled };

struct SeamCase {
  const char* name;
  Rider rider;
  // The slope's rider clears the ground by this much at rest: a ball's
  // radius, a sled's half thickness.
  float halfThickness;
};

// What a rider did at one physics step.
struct Moment {
  float x, vx, vy, clearance;
};

class SlopeSeams : public PhysicsTest, public ::testing::WithParamInterface<SeamCase> {
 protected:
  // Builds the ground stretch by stretch, each a chain of its own sampled
  // every metre, linked to its neighbours through their ghost points.
  void buildLinkedStretches() {
    for (int stretch = 0; stretch < kStretchCount; ++stretch) {
      const int first = stretch * kStretchMetres, last = first + kStretchMetres;
      std::vector<Vector2> points;
      for (int metre = first; metre <= last; ++metre) points.push_back(groundPoint(metre));
      objectAt({0, 0}, "Stretch").addComponent<engine::EdgeChainCollider2D>(
          engine::EdgeChainDef{
              .points = points, .previousGhost = groundPoint(first - 1), .nextGhost = groundPoint(last + 1)},
          ColliderDef{.friction = 0, .layer = "Slope"});
    }
  }

  Rigidbody2D& rider(const SeamCase& seam) {
    const float startX = 3;
    const float startY = groundHeight(startX) + seam.halfThickness / std::cos(std::atan(groundSlope(startX))) + 0.01f;
    Rigidbody2D& body = bodyAt({startX, startY}, {.canSleep = false});
    body.setRotation(std::atan(groundSlope(startX)) * engine::kRadToDeg);
    if (seam.rider == Rider::Ball) {
      body.gameObject().addComponent<engine::CircleCollider2D>(engine::CircleDef{.radius = seam.halfThickness},
                                                               ColliderDef{.friction = 0});
    } else {
      body.gameObject().addComponent<engine::BoxCollider2D>(engine::BoxDef{.size = {1.6f, 2 * seam.halfThickness}},
                                                            ColliderDef{.friction = 0});
    }
    const Vector2 along = Vector2{1, groundSlope(startX)}.normalized();
    body.setVelocity(along * 5);
    return body;
  }

  // Rides down to the level ground, a step at a time.
  std::vector<Moment> ride(Rigidbody2D& body, float halfThickness) {
    std::vector<Moment> moments;
    while (body.position().x < kDescentLength + 10 && moments.size() < 5000) {
      steps(1);
      const Vector2 p = body.position(), v = body.velocity();
      const float cosine = 1 / std::sqrt(1 + groundSlope(p.x) * groundSlope(p.x));
      moments.push_back({p.x, v.x, v.y, (p.y - groundHeight(p.x)) * cosine - halfThickness});
    }
    return moments;
  }
};

// The vertical speed that following the ground does not explain: zero for a
// rider that slides along it, a jolt where a seam kicks it.
float unexplainedVerticalSpeed(const Moment& m) { return m.vy - m.vx * groundSlope(m.x); }

TEST_P(SlopeSeams, a_rider_sliding_down_linked_stretches_is_never_kicked_nor_lifted_at_a_seam) {
  buildLinkedStretches();
  Rigidbody2D& body = rider(GetParam());
  const std::vector<Moment> moments = ride(body, GetParam().halfThickness);
  ASSERT_GT(moments.back().x, kDescentLength);
  ASSERT_GT(moments.back().vx, 20);  // it did run fast over the lower seams

  float worstJolt = 0, worstLift = 0;
  for (std::size_t i = 1; i < moments.size(); ++i) {
    worstJolt = std::max(worstJolt, std::fabs(unexplainedVerticalSpeed(moments[i]) -
                                              unexplainedVerticalSpeed(moments[i - 1])));
    worstLift = std::max(worstLift, moments[i].clearance);
  }
  EXPECT_LT(worstJolt, 0.5f);
  EXPECT_LT(worstLift, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Riders, SlopeSeams,
                         ::testing::Values(SeamCase{"ball", Rider::Ball, 0.5f}, SeamCase{"sled", Rider::Sled, 0.4f}),
                         test_support::ByCaseName{});

}  // namespace
