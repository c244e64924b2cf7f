#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/runner/SlopePhysics.h"
#include "game/scenes/RunnerScenery.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/SlopeTestSupport.h"

namespace game {
namespace {

using terrain_test::kFrameSeconds;

// Keypoints every Spacing metres (in tenths of a metre), zigzagging between
// heights 0 and 10.
template <int SpacingTenths>
class Zigzag : public KeypointGenerator {
 public:
  void GenerateKeypoint(game::KeypointList& keypoints) override {
    SlopeKeypoint next = SlopeKeypoint::NextFrom(keypoints.back());
    next.position.x += SpacingTenths / 10.0f;
    next.position.y = keypoints.back().position.y == 0 ? 10 : 0;
    AddKeypoint(keypoints, next);
  }
};

// From the first keypoint (x = -1, height 0): a keypoint at (0, 0), then
// (10, 10), (20, 0), and so on.
class RampFromOrigin : public KeypointGenerator {
 public:
  void GenerateKeypoint(game::KeypointList& keypoints) override {
    SlopeKeypoint next = SlopeKeypoint::NextFrom(keypoints.back());
    const bool bFirst = keypoints.size() == 1;
    next.position.x = bFirst ? 0 : keypoints.back().position.x + 10;
    next.position.y = bFirst || keypoints.back().position.y == 10 ? 0 : 10;
    AddKeypoint(keypoints, next);
  }
};

// A main slope with its collision builder, and a player controller alone on
// its object (no pawn, no body) where the wolf would be.
class SlopeColliders : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::PhysicsSystem physics{engine};

  template <class Generator>
  void build(Slope::Definition definition = terrain_test::MainSlopeDefinition()) {
    engine::World& world = engine.world();
    engine::World::CreationBatch batch(world);
    Slope& slope = terrain_test::AddSlope<Generator>(world, std::move(definition));
    buildSlopePhysics(world, slope, SlopePhysicsDefinition{});
    world.createObject("Player").addComponent<ShuttlePlayerController>();
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kFrameSeconds);
  }

  Slope& slope() { return *Slope::InstanceMainSlope(engine.world()); }
  SlopePhysics& builder() { return *engine.world().findComponent<SlopePhysics>(); }
  const std::vector<engine::Vector2>& stretch(int collider) {
    const std::string name = "SlopeStretch" + std::to_string(collider);
    return slope().gameObject().findChild(name)->getComponent<engine::EdgeChainCollider2D>()->points();
  }
  float playerX() { return ShuttlePlayerController::Instance(engine.world())->transform().position().x; }

  // Every sample lies on the curve, a metre after the one before.
  void expectOnTheCurve(const std::vector<engine::Vector2>& points, float firstX) {
    ASSERT_EQ(points.size(), SlopePhysics::s_NbSegmentsPhysics + 1u);
    const game::KeypointList& keypoints = slope().Keypoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const float x = firstX + static_cast<float>(i);
      std::size_t k = 1;
      while (keypoints[k].position.x < x) ++k;
      EXPECT_NEAR(points[i].x, x, 1e-3) << "sample " << i;
      EXPECT_NEAR(points[i].y, GetSlopeHeight(keypoints[k - 1], keypoints[k], x), 1e-3) << "sample " << i;
    }
  }
};

TEST_F(SlopeColliders, stretches_of_50_m_follow_one_a_frame_from_the_first_keypoint_to_30_m_ahead_of_the_player) {
  build<Zigzag<300>>();
  frames(1);
  const float firstX = slope().Keypoints().front().position.x;
  EXPECT_FLOAT_EQ(builder().LastPosHandledX(), firstX + 50);
  EXPECT_EQ(builder().IndexEdgeCollider(), 1);
  expectOnTheCurve(stretch(0), firstX);

  // One more stretch each frame, in turn, while the last ends short of the player + 30.
  const float goal = playerX() + SlopePhysics::kBuildAheadDistance;
  int built = 1;
  while (builder().LastPosHandledX() < goal) {
    frames(1);
    ++built;
    EXPECT_FLOAT_EQ(builder().LastPosHandledX(), firstX + 50.0f * static_cast<float>(built));
    ASSERT_LT(built, 20);
  }
  EXPECT_EQ(builder().IndexEdgeCollider(), built % 2);
  frames(3);
  EXPECT_FLOAT_EQ(builder().LastPosHandledX(), firstX + 50.0f * static_cast<float>(built)) << "built past need";

  // The stretch built last and the one before it share their boundary; the
  // older ones were rewritten.
  const std::vector<engine::Vector2>& last = stretch((built - 1) % 2);
  const std::vector<engine::Vector2>& beforeLast = stretch(built % 2);
  expectOnTheCurve(last, firstX + 50.0f * static_cast<float>(built - 1));
  expectOnTheCurve(beforeLast, firstX + 50.0f * static_cast<float>(built - 2));
  EXPECT_EQ(last.front(), beforeLast.back());
}

TEST_F(SlopeColliders, keypoints_closer_than_a_metre_are_passed_over_between_two_samples) {
  build<Zigzag<3>>();
  frames(1);
  expectOnTheCurve(stretch(0), slope().Keypoints().front().position.x);
}

TEST_F(SlopeColliders, sampling_past_the_last_keypoint_makes_the_slope_grow) {
  // Short chunks read few keypoints: the slope grows only as far as asked.
  Slope::Definition definition = terrain_test::MainSlopeDefinition();
  definition.DistanceChunk = 10;
  build<Zigzag<300>>(std::move(definition));
  frames(1);
  const float lastKeypointX = slope().Keypoints().back().position.x;
  ASSERT_LT(lastKeypointX, 100);
  frames(1);
  ASSERT_FLOAT_EQ(builder().LastPosHandledX(), 99);
  EXPECT_GT(slope().Keypoints().back().position.x, 100);
  expectOnTheCurve(stretch(1), 49);
}

TEST_F(SlopeColliders, a_sample_two_metres_into_a_rise_from_0_to_10_over_10_m_is_0_955_high) {
  build<RampFromOrigin>();
  frames(1);
  const std::vector<engine::Vector2>& points = stretch(0);
  ASSERT_FLOAT_EQ(points[3].x, 2);
  EXPECT_NEAR(points[3].y, 0.955f, 1e-3);
}

}  // namespace
}  // namespace game
