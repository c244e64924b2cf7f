/*
 * Runs bodies for a known number of 0.02 s steps and compares their motion with values worked out
 * by hand. Some changes must show at once, such as impulses and set positions, while forces,
 * kinematic moves and destruction take effect when the next frame runs; the tests check on both
 * sides of that boundary. They also cover how body and transform follow each other, and what
 * sleeping, inactivity and a change of body type do to a body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::BodyType;
using engine::Rigidbody2D;
using engine::RigidbodyDef;
using engine::Vector2;
using physics_test::PhysicsTest;

// Pushes its body with the same force at every physics step, as the wolf is
// pressed onto the slope while a finger is held.
class SteadyPush : public engine::Component {
 public:
  explicit SteadyPush(Vector2 force) : m_Force(force) {}

 protected:
  // A force lasts for one step, so a steady push has to be added again in each. The component must
  // sit on the object that carries the Rigidbody2D.
  void onFixedUpdate() override { getComponent<Rigidbody2D>()->addForce(m_Force); }

 private:
  Vector2 m_Force;
};

struct FallCase {
  const char* name;
  float drag;
  float gravityScale;
};

class FallingBody : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

// Under gravity g and drag c, from rest: v(t) = -(g/c)(1 - e^(-ct)) and
// y(t) = -(g/c)(t - (1 - e^(-ct))/c); without drag v = -gt, y = -gt²/2.
TEST_P(FallingBody, follows_the_closed_form_of_a_fall_with_drag) {
  const FallCase& fall = GetParam();
  Rigidbody2D& body = bodyAt({0, 100}, {.linearDrag = fall.drag, .gravityScale = fall.gravityScale});
  const int count = 150;
  steps(count);

  // 150 steps make t = 3 s. Free fall then gives a speed of 29.43 and a drop of about 44.15.
  const double g = 9.81 * fall.gravityScale, c = fall.drag, t = count * physics_test::kStepSeconds;
  // The case without drag needs its own formula, since the general one would divide by zero.
  const double speed = c > 0 ? g / c * (1 - std::exp(-c * t)) : g * t;
  const double drop = c > 0 ? g / c * (t - (1 - std::exp(-c * t)) / c) : g * t * t / 2;
  // The 2% margin leaves room for the difference between stepping and the continuous formula.
  // Updating speed before position, for example, would drop 9.81 * 0.02² * (150 * 151 / 2) = 44.44
  // in free fall, about 0.7% too far.
  EXPECT_NEAR(body.velocity().y, -speed, 0.02 * speed);
  EXPECT_NEAR(body.position().y, 100 - drop, 0.02 * drop);
  EXPECT_FLOAT_EQ(body.velocity().x, 0);
  EXPECT_FLOAT_EQ(body.transform().position().y, body.position().y);
}

// The drags cover different stretches of the curve: at drag 2 the body has almost reached its
// final speed of 4.905 after 3 s, while at 0.5 it is still gaining.
INSTANTIATE_TEST_SUITE_P(Drags, FallingBody,
                         ::testing::Values(FallCase{"free", 0, 1}, FallCase{"light_drag", 0.5f, 1},
                                           FallCase{"heavy_drag", 2, 1}, FallCase{"double_gravity", 0.5f, 2}),
                         test_support::ByCaseName{});

class RigidbodyMotion : public PhysicsTest {};

TEST_F(RigidbodyMotion, the_game_may_set_its_own_gravity) {
  EXPECT_EQ(physics.gravity(), (Vector2{0, -9.81f}));
  physics.setGravity({0, -30});
  Rigidbody2D& body = bodyAt({0, 0});
  steps(50);
  EXPECT_NEAR(body.velocity().y, -30, 0.01);
}

TEST_F(RigidbodyMotion, an_impulse_changes_the_velocity_at_once_by_impulse_over_mass) {
  physics.setGravity({0, 0});
  Rigidbody2D& light = bodyAt({0, 0}, {.mass = 2});
  Rigidbody2D& heavy = bodyAt({0, 10}, {.mass = 8});
  light.addImpulse({10, 10});
  heavy.addImpulse({10, 10});
  // Read before a step has run, so the impulse must act within the call: 10 / 2 = 5 here and 10 /
  // 8 = 1.25 for the heavy body.
  EXPECT_FLOAT_EQ(light.velocity().x, 5);
  EXPECT_FLOAT_EQ(heavy.velocity().x, 1.25f);
  steps(25);
  EXPECT_FLOAT_EQ(light.velocity().y, 5);
  // 25 steps are 0.5 s, and 5 * 0.5 = 2.5.
  EXPECT_NEAR(light.position().x, 2.5f, 1e-4);
}

TEST_F(RigidbodyMotion, a_force_pushes_only_through_the_step_it_was_added_for) {
  physics.setGravity({0, 0});
  Rigidbody2D& once = bodyAt({0, 0}, {.mass = 2});
  Rigidbody2D& steady = bodyAt({0, 10}, {.mass = 2});
  steady.gameObject().addComponent<SteadyPush>(Vector2{10, 0});
  // Added once outside a step, so it must wait for the next one and then be cleared; if it stayed,
  // this body would end as fast as the steady one.
  once.addForce({10, 0});
  steps(50);
  // F / m over one step, against F / m over a second.
  EXPECT_NEAR(once.velocity().x, 10.0f / 2 * 0.02f, 1e-5);
  EXPECT_NEAR(steady.velocity().x, 10.0f / 2 * 1.0f, 1e-4);
}

TEST_F(RigidbodyMotion, a_body_weighs_its_set_mass_whatever_the_size_of_its_colliders) {
  physics.setGravity({0, 0});
  Rigidbody2D& body = bodyAt({0, 0}, {.mass = 4});
  // A circle this large would change the mass if mass came from area. The impulse must still give
  // 8 / 4 = 2, and after setMass(1) a further 8 / 1, making 10.
  body.gameObject().addComponent<engine::CircleCollider2D>(engine::CircleDef{.radius = 3});
  body.addImpulse({8, 0});
  EXPECT_FLOAT_EQ(body.velocity().x, 2);
  body.setMass(1);
  body.addImpulse({8, 0});
  EXPECT_FLOAT_EQ(body.velocity().x, 10);
}

TEST_F(RigidbodyMotion, a_kinematic_body_goes_where_it_is_moved_by_the_next_step_and_ignores_gravity) {
  Rigidbody2D& glider = bodyAt({0, 5}, {.type = BodyType::Kinematic});
  glider.movePosition({1, 6});
  // movePosition sets a target for the next step, so the body has not moved yet.
  EXPECT_EQ(glider.position(), (Vector2{0, 5}));
  steps(1);
  EXPECT_FLOAT_EQ(glider.position().x, 1);
  EXPECT_FLOAT_EQ(glider.position().y, 6);
  // Covering the distance in one step must leave no velocity behind, or the body would sail past
  // the target in the ten steps that follow.
  EXPECT_EQ(glider.velocity(), (Vector2{}));
  steps(10);
  EXPECT_FLOAT_EQ(glider.position().y, 6);
}

TEST_F(RigidbodyMotion, a_kinematic_body_moved_into_a_box_pushes_it) {
  physics.setGravity({0, 0});
  Rigidbody2D& pusher = bodyAt({0, 0}, {.type = BodyType::Kinematic});
  pusher.gameObject().addComponent<engine::BoxCollider2D>();
  Rigidbody2D& crate = bodyAt({1.2f, 0});
  crate.gameObject().addComponent<engine::BoxCollider2D>();
  for (int i = 0; i < 10; ++i) {
    // A target serves one step, so it is set afresh from the current position; ten moves of 0.1
    // end at x = 1.
    pusher.movePosition(pusher.position() + Vector2{0.1f, 0});
    steps(1);
  }
  EXPECT_NEAR(pusher.position().x, 1.0f, 1e-5);
  // The crate started at 1.2, so passing 1.9 means it was carried along and not merely touched.
  EXPECT_GT(crate.position().x, 1.9f);
  EXPECT_GT(crate.velocity().x, 0);
}

TEST_F(RigidbodyMotion, a_kinematic_body_keeps_the_velocity_it_is_given) {
  Rigidbody2D& glider = bodyAt({0, 0}, {.type = BodyType::Kinematic});
  glider.setVelocity({10, 0});
  steps(50);
  EXPECT_NEAR(glider.position().x, 10, 1e-3);
}

TEST_F(RigidbodyMotion, setting_the_position_moves_the_body_and_its_transform_at_once) {
  Rigidbody2D& body = bodyAt({0, 0});
  body.setPosition({3, 4});
  body.setRotation(30);
  // Checked before a step runs: the setters must update the transform themselves and not leave it
  // to the next frame.
  EXPECT_EQ(body.transform().position(), (engine::Vector3{3, 4, 0}));
  EXPECT_FLOAT_EQ(body.transform().rotation(), 30);
  steps(1);
  EXPECT_NEAR(body.position().x, 3, 1e-6);
  // Gravity is still on, so a slight fall shows that the body remains live after being placed.
  EXPECT_LT(body.position().y, 4);
}

TEST_F(RigidbodyMotion, a_transform_moved_by_game_code_carries_its_body_and_keeps_its_velocity) {
  physics.setGravity({0, 0});
  Rigidbody2D& body = bodyAt({0, 0});
  body.setVelocity({1, 0});
  steps(5);
  // The new place must reach the body before the step moves it: 50 + 1 * 0.02 = 50.02. The physics
  // is flat, so z must survive the copy back to the transform.
  body.transform().setPosition({50, 7, 3});
  steps(1);
  EXPECT_NEAR(body.position().x, 50.02f, 1e-4);
  EXPECT_FLOAT_EQ(body.position().y, 7);
  EXPECT_FLOAT_EQ(body.transform().position().z, 3);
  EXPECT_FLOAT_EQ(body.velocity().x, 1);
}

TEST_F(RigidbodyMotion, a_sleeping_body_stands_still_until_pushed) {
  Rigidbody2D& body = bodyAt({0, 0});
  steps(5);
  body.sleep();
  EXPECT_TRUE(body.isSleeping());
  EXPECT_EQ(body.velocity(), (Vector2{}));
  steps(20);
  EXPECT_FLOAT_EQ(body.position().y, body.transform().position().y);
  // Gravity is on, so an unchanged height over the next 20 steps shows that the body is really
  // asleep.
  const float restingHeight = body.position().y;
  steps(20);
  EXPECT_FLOAT_EQ(body.position().y, restingHeight);
  body.addImpulse({0, 1});
  EXPECT_FALSE(body.isSleeping());
  steps(1);
  EXPECT_NE(body.position().y, restingHeight);
}

TEST_F(RigidbodyMotion, a_body_switched_to_kinematic_and_back_falls_again) {
  Rigidbody2D& body = bodyAt({0, 0});
  // With a collider attached, the switch back to dynamic has a shape from which a wrong mass could
  // be derived; the impulse below would reveal it.
  body.gameObject().addComponent<engine::CircleCollider2D>();
  body.setBodyType(BodyType::Kinematic);
  body.setVelocity({0, 0});
  steps(10);
  EXPECT_FLOAT_EQ(body.position().y, 0);
  body.setBodyType(BodyType::Dynamic);
  body.addImpulse({0, -2});
  EXPECT_FLOAT_EQ(body.velocity().y, -2);  // still its set mass of 1
  steps(10);
  // The impulse alone covers 2 * 0.2 = 0.4 in ten steps, so getting lower requires gravity to act
  // again, adding roughly 0.2.
  EXPECT_LT(body.position().y, -0.4f);
}

TEST_F(RigidbodyMotion, a_body_is_out_of_the_world_while_its_object_is_inactive) {
  Rigidbody2D& body = bodyAt({0, 0});
  steps(5);
  const float heldAt = body.position().y;
  body.gameObject().setActive(false);
  steps(20);
  EXPECT_FLOAT_EQ(body.position().y, heldAt);
  // Moved while out of the world, so the body has to take its place from the transform when the
  // object is switched on again.
  body.transform().setPosition({20, 40});
  body.gameObject().setActive(true);
  steps(1);
  EXPECT_FLOAT_EQ(body.position().x, 20);
  EXPECT_LT(body.position().y, 40);
  // One step falls only a few hundredths, whether or not the earlier speed of about 1 was kept, so
  // 39 is a wide bound.
  EXPECT_GT(body.position().y, 39);
}

TEST_F(RigidbodyMotion, a_destroyed_body_leaves_the_world_at_the_end_of_the_frame) {
  Rigidbody2D& body = bodyAt({0, 0});
  body.gameObject().addComponent<engine::CircleCollider2D>();
  objectAt({5, 0}).addComponent<engine::BoxCollider2D>();
  // The box has no Rigidbody2D, yet its collider counts as a body too.
  EXPECT_EQ(physics.bodyCount(), 2);
  body.gameObject().destroy();
  EXPECT_EQ(physics.bodyCount(), 2);
  steps(1);
  EXPECT_EQ(physics.bodyCount(), 1);
  // Further steps check that the world still runs after the removal.
  steps(5);
}

}  // namespace
