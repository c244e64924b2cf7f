/*
 * Casts rays along the y axis through three stacked boxes and checks which collider is reported,
 * how far away and on which layer. The boxes are built by the fixture's member initialisers, which
 * can call box() because the engine and physics in the base class are constructed first.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace {

using engine::BoxCollider2D;
using engine::BoxDef;
using engine::ColliderDef;
using engine::Vector2;
using physics_test::PhysicsTest;

// A slope whose top is at y = 0, a crate on the Default layer above it at
// y = 3 to 4, and a trigger on the slope's layer at y = 1 to 2.
class Raycasts : public PhysicsTest {
 protected:
  BoxCollider2D& slope = box({0, -5}, {40, 10}, {.layer = "Slope"});
  BoxCollider2D& crate = box({0, 3.5f}, {2, 1}, {});
  BoxCollider2D& marker = box({0, 1.5f}, {2, 1}, {.isTrigger = true, .layer = "Slope"});

  BoxCollider2D& box(Vector2 center, Vector2 size, ColliderDef collider) {
    return objectAt(center, "Box").addComponent<BoxCollider2D>(BoxDef{.size = size}, collider);
  }
};

TEST_F(Raycasts, a_ray_meets_only_colliders_of_the_layer_it_names) {
  const auto hit = physics.raycast({0, 10}, {0, -1}, 50, "Slope");
  ASSERT_TRUE(hit);
  // The marker shares this layer and lies nearer, at distance 8, so getting the slope shows that
  // the ray passes through triggers.
  EXPECT_EQ(hit->collider, &slope);
  EXPECT_NEAR(hit->point.y, 0, 1e-4);
  EXPECT_NEAR(hit->distance, 10, 1e-4);
  EXPECT_NEAR(hit->normal.y, 1, 1e-5);
}

TEST_F(Raycasts, a_ray_on_the_default_layer_meets_the_nearest_default_collider) {
  const auto hit = physics.raycast({0, 10}, {0, -1}, 50, "Default");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &crate);
  // The crate's top is at y = 4, and 10 - 4 = 6.
  EXPECT_NEAR(hit->distance, 6, 1e-4);
  EXPECT_TRUE(hit->collider->gameObject().compareTag("Untagged"));
}

TEST_F(Raycasts, a_ray_finds_nothing_beyond_its_distance_nor_on_an_unnamed_layer) {
  // A length of 9.5 ends at y = 0.5, just short of the slope.
  EXPECT_FALSE(physics.raycast({0, 10}, {0, -1}, 9.5f, "Slope"));
  EXPECT_FALSE(physics.raycast({0, 10}, {0, -1}, 50, "Clouds"));
  EXPECT_FALSE(physics.raycast({0, 10}, {0, 1}, 50, "Slope"));
  // A direction of zero length gives no hit instead of failing.
  EXPECT_FALSE(physics.raycast({0, 10}, {0, 0}, 50, "Slope"));
}

TEST_F(Raycasts, a_ray_without_a_distance_reaches_far) {
  // An infinite length must still give a finite hit point and distance.
  const auto hit = physics.raycast({0, 500}, {0, -1}, std::numeric_limits<float>::infinity(), "Slope");
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 500, 1e-2);
}

TEST_F(Raycasts, a_ray_does_not_meet_a_collider_switched_off) {
  slope.gameObject().setActive(false);
  // The marker is still active on this layer, so the empty result also depends on triggers being
  // skipped.
  EXPECT_FALSE(physics.raycast({0, 10}, {0, -1}, 50, "Slope"));
}

}  // namespace
