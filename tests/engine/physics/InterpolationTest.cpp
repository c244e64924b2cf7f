/*
 * Checks where the transform is drawn when a frame ends on a physics step or between two, compared
 * with where the body stands. The glider covers 0.2 units in a step of 0.02 s, so a further frame
 * of 0.01 s runs no step but can shift the drawn place by 0.1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::Interpolation;
using engine::Rigidbody2D;
using engine::Vector2;
using physics_test::PhysicsTest;

// Writes down where the transform and the body stand at each physics step.
class StepWitness : public engine::Component {
 public:
  std::vector<float> transformHeights;
  std::vector<float> bodyHeights;

 protected:
  // Both heights are taken in the same call, so equal indexes in the two lists belong to the same
  // step. The object must also carry a Rigidbody2D, since the result of getComponent is used
  // unchecked.
  void onFixedUpdate() override {
    transformHeights.push_back(transform().position().y);
    bodyHeights.push_back(getComponent<Rigidbody2D>()->position().y);
  }
};

class Drawing : public PhysicsTest {
 protected:
  // A body gliding right at 10 units/s, without gravity, so poses are plain.
  Rigidbody2D& glider(Interpolation interpolation) {
    physics.setGravity({0, 0});
    Rigidbody2D& body = bodyAt({0, 0}, {.interpolation = interpolation});
    body.setVelocity({10, 0});
    return body;
  }
  float drawnX(const Rigidbody2D& body) const { return body.transform().position().x; }
};

struct DrawnPlaces {
  const char* name;
  Interpolation interpolation;
  float justAfterAStep;  // the body's last step is at 0.4
  float halfAStepLater;
};

class DrawnBetweenSteps : public Drawing, public ::testing::WithParamInterface<DrawnPlaces> {};

// Two frames of a whole step, then a frame of half a step that runs none.
TEST_P(DrawnBetweenSteps, is_where_its_interpolation_puts_it) {
  Rigidbody2D& body = glider(GetParam().interpolation);
  steps(2);
  EXPECT_NEAR(body.position().x, 0.4f, 1e-5);
  EXPECT_NEAR(drawnX(body), GetParam().justAfterAStep, 1e-5);
  engine.runFrame(0.01);
  EXPECT_NEAR(body.position().x, 0.4f, 1e-5);
  EXPECT_NEAR(drawnX(body), GetParam().halfAStepLater, 1e-5);
}

// After two steps the last poses are 0.2 and 0.4. Interpolation starts from the older one and is
// halfway, at 0.3, half a step later; extrapolation starts from 0.4 and adds 10 * 0.01 = 0.1.
INSTANTIATE_TEST_SUITE_P(
    Interpolations, DrawnBetweenSteps,
    ::testing::Values(DrawnPlaces{"none_at_the_last_step", Interpolation::None, 0.4f, 0.4f},
                      DrawnPlaces{"interpolated_between_the_two_last_steps", Interpolation::Interpolate, 0.2f, 0.3f},
                      DrawnPlaces{"extrapolated_ahead_along_its_velocity", Interpolation::Extrapolate, 0.4f, 0.5f}),
    test_support::ByCaseName{});

TEST_F(Drawing, physics_steps_read_the_body_where_the_physics_left_it_not_where_it_was_drawn) {
  Rigidbody2D& body = bodyAt({0, 10}, {.interpolation = Interpolation::Interpolate});
  auto& witness = body.gameObject().addComponent<StepWitness>();
  // Frames of 1/60 s are shorter than a step, so they mostly end between steps and the drawn pose
  // differs from the body's. Twenty of them last 0.333 s, enough for 16 steps.
  for (int i = 0; i < 20; ++i) engine.runFrame(1.0 / 60.0);
  ASSERT_GT(witness.bodyHeights.size(), 10u);
  EXPECT_EQ(witness.transformHeights, witness.bodyHeights);
}

TEST_F(Drawing, a_teleport_is_not_drawn_as_a_slide_from_the_old_place) {
  Rigidbody2D& body = glider(Interpolation::Interpolate);
  steps(5);
  // The body is at x = 1 here. The teleport must replace the older pose too: the next step then
  // blends from 100 to 100.2, and half a step later shows 100.1 instead of a point far back along
  // the way.
  body.transform().setPosition({100, 0});
  steps(1);
  EXPECT_NEAR(drawnX(body), 100, 1e-4);
  engine.runFrame(0.01);
  EXPECT_NEAR(drawnX(body), 100.1f, 1e-4);
}

}  // namespace
