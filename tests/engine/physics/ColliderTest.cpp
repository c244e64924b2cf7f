/*
 * Drops balls on colliders of several kinds and checks where they come to rest, which shows
 * whether shapes, bodies and transforms agree. A collider joins the rigid body on its own object
 * or on one above it, and without such a body it stands still by itself. Other cases change things
 * during a run, such as shape, layer, activity or the body itself, then step on and read the new
 * resting place. The last tests use an engine without a physics system, or one whose system is
 * destroyed before the objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/EdgeChainCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/PhysicsTestSupport.h"

namespace {

using engine::BoxCollider2D;
using engine::BoxDef;
using engine::CircleCollider2D;
using engine::CircleDef;
using engine::ColliderDef;
using engine::Rigidbody2D;
using engine::Vector2;
using physics_test::PhysicsTest;

class Colliders : public PhysicsTest {
 protected:
  // A ball of radius 0.5 dropped from the height given.
  Rigidbody2D& ballAt(Vector2 position, ColliderDef collider = {}) {
    // A ball on level ground at y = 0 rests with its centre at 0.5, the figure most cases below
    // look for.
    Rigidbody2D& ball = bodyAt(position);
    ball.gameObject().addComponent<CircleCollider2D>(CircleDef{.radius = 0.5f}, collider);
    return ball;
  }

  // A floor 20 wide whose top is at y = 0, standing alone (no rigid body).
  BoxCollider2D& floor(ColliderDef collider = {}) {
    // The box is 1 high and centred at -0.5, which puts its top at 0 and its sides at x = -10 and
    // 10.
    return objectAt({0, -0.5f}, "Floor").addComponent<BoxCollider2D>(BoxDef{.size = {20, 1}}, collider);
  }
};

TEST_F(Colliders, a_ball_comes_to_rest_on_a_collider_without_a_body) {
  floor();
  Rigidbody2D& ball = ballAt({0, 3});
  steps(150);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball.velocity().y, 0, 0.05f);
}

TEST_F(Colliders, a_bouncy_ball_bounces_back_up) {
  floor({.bounciness = 0.8f});
  // The ball falls 5 before touching. Keeping 0.8 of the speed keeps 0.64 of the height, so an
  // ideal bounce returns about 3.2 and lifts the centre to about 3.7; the limit of 2.5 leaves room
  // for losses.
  Rigidbody2D& ball = ballAt({0, 5.5f}, {.bounciness = 0.8f});
  float highestAfterBounce = 0;
  bool bBounced = false;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    // The first upward speed marks the bounce; before it the height of the fall itself would count
    // as the highest.
    bBounced = bBounced || ball.velocity().y > 0;
    if (bBounced) highestAfterBounce = std::max(highestAfterBounce, ball.position().y);
  }
  EXPECT_GT(highestAfterBounce, 2.5f);
}

TEST_F(Colliders, a_collider_without_a_body_follows_its_transform_when_moved) {
  BoxCollider2D& ground = floor();
  ground.transform().setPosition({100, -0.5f});
  // Far beyond the floor's first place, which ended at x = 10, so only a floor that really moved
  // can hold the ball.
  Rigidbody2D& ball = ballAt({100, 3});
  steps(150);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
}

TEST_F(Colliders, a_collider_on_a_child_moves_with_the_body_above_it) {
  floor();
  Rigidbody2D& body = bodyAt({0, 5});
  engine::GameObject& foot = engine.world().createObject("Foot", &body.gameObject());
  foot.transform().setLocalPosition({0, -2});
  auto& collider = foot.addComponent<CircleCollider2D>(CircleDef{.radius = 0.5f});
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  // One for the floor standing alone and one for the falling body; the foot adds none of its own.
  EXPECT_EQ(physics.bodyCount(), 2);
  steps(150);
  // The body's origin rests 2 above its foot, whose bottom touches the floor.
  EXPECT_NEAR(body.position().y, 2.5f, 0.03f);
}

TEST_F(Colliders, a_collider_added_before_the_body_joins_it) {
  engine::GameObject& object = objectAt({0, 5});
  auto& collider = object.addComponent<CircleCollider2D>();
  // No body exists yet, so the collider stands alone until the next line adds one and it has to
  // switch over.
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  auto& body = object.addComponent<Rigidbody2D>();
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  // Just the rigid body is left; whatever held the collider before must not remain as a second
  // one.
  EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(Colliders, a_collider_built_in_one_batch_with_its_body_joins_it) {
  engine::GameObject* object = nullptr;
  {
    engine::World::CreationBatch batch(engine.world());
    object = &objectAt({0, 5});
    // The collider comes first on purpose: inside a batch it is created before the body, and the
    // two must still find each other.
    object->addComponent<CircleCollider2D>();
    object->addComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = 3});
  }
  EXPECT_EQ(object->getComponent<CircleCollider2D>()->attachedRigidbody(), object->getComponent<Rigidbody2D>());
  EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(Colliders, a_collider_whose_body_is_destroyed_stays_where_it_was) {
  floor();
  engine::GameObject& object = objectAt({0, 3});
  auto& body = object.addComponent<Rigidbody2D>();
  auto& collider = object.addComponent<CircleCollider2D>();
  body.destroy();
  // Destruction takes effect at the end of a frame, so one step is needed before the collider is
  // on its own.
  steps(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  EXPECT_EQ(collider.shapeCount(), 1u);
  // Straight above the collider left behind, because off centre it would roll away. Centre 3 plus
  // two radii of 0.5 gives 4.
  Rigidbody2D& ball = ballAt({0, 6});
  steps(150);
  EXPECT_NEAR(ball.position().y, 4.0f, 0.03f);  // resting on the collider left at 3
}

TEST_F(Colliders, a_deactivated_collider_is_passed_through_and_back_when_reactivated) {
  BoxCollider2D& ground = floor();
  ground.gameObject().setActive(false);
  Rigidbody2D& ball = ballAt({0, 3});
  steps(100);
  EXPECT_LT(ball.position().y, -5);
  ground.gameObject().setActive(true);
  ball.setPosition({0, 3});
  // Without this the ball would keep the speed gained during its long fall.
  ball.setVelocity({0, 0});
  steps(150);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
}

TEST_F(Colliders, a_polygon_outline_is_rebuilt_in_place) {
  auto& ground = objectAt({0, 0}, "Ground").addComponent<engine::PolygonCollider2D>(
      engine::PolygonDef{.outline = {{-10, -5}, {10, -5}, {10, 0}, {-10, 0}}});
  EXPECT_EQ(ground.shapeCount(), 1u);
  Rigidbody2D& ball = ballAt({0, 2});
  steps(100);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);

  // A notch: the same ground with a pit 4 deep under the ball.
  ground.setOutline({{-10, -5}, {10, -5}, {10, 0}, {2, 0}, {2, -4}, {-2, -4}, {-2, 0}, {-10, 0}});
  // The notch makes the outline concave, which one convex shape cannot cover.
  EXPECT_GE(ground.shapeCount(), 2u);
  steps(100);
  EXPECT_NEAR(ball.position().y, -3.5f, 0.02f);
}

TEST_F(Colliders, an_edge_chain_given_left_to_right_holds_from_above_and_lets_through_from_below) {
  // The direction of the points matters: listed left to right, the upper side is the one that
  // holds.
  auto& ground = objectAt({0, 0}, "Ground").addComponent<engine::EdgeChainCollider2D>(
      engine::EdgeChainDef{.points = {{-10, 0}, {0, 0}, {10, 0}}});
  Rigidbody2D& above = ballAt({-3, 2});
  Rigidbody2D& below = ballAt({3, -1});
  below.setVelocity({0, 12});
  steps(100);
  EXPECT_NEAR(above.position().y, 0.5f, 0.02f);
  EXPECT_LT(below.velocity().y, 0);  // flew up through it and is falling back
  // The chain is a single shape however many points it has.
  EXPECT_EQ(ground.shapeCount(), 1u);
}

TEST_F(Colliders, an_edge_chain_rewritten_lower_lets_what_stood_on_it_fall_to_it) {
  auto& ground = objectAt({0, 0}, "Ground").addComponent<engine::EdgeChainCollider2D>(
      engine::EdgeChainDef{.points = {{-10, 0}, {10, 0}}});
  Rigidbody2D& ball = ballAt({0, 1});
  steps(50);
  // The new chain has three points instead of two and lies at -5, so the ball has to drop and
  // settle at -4.5.
  ground.setChain({{-10, -5}, {0, -5}, {10, -5}});
  steps(100);
  EXPECT_NEAR(ball.position().y, -4.5f, 0.02f);
}

TEST_F(Colliders, colliders_of_layers_told_not_to_meet_pass_through_each_other) {
  // Only this pair is switched off; the second ball has another layer and shows that the same
  // floor still holds it.
  physics.setLayersCollide("Ghost", "Slope", false);
  floor({.layer = "Slope"});
  Rigidbody2D& ghost = ballAt({-2, 2}, {.layer = "Ghost"});
  Rigidbody2D& ball = ballAt({2, 2});
  steps(100);
  EXPECT_LT(ghost.position().y, -5);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
}

TEST_F(Colliders, a_collider_moved_to_another_layer_stops_meeting_the_old_ones) {
  physics.setLayersCollide("Ghost", "Default", false);
  floor();
  Rigidbody2D& ball = ballAt({0, 1});
  steps(50);
  // Makes sure the ball really rested on the floor before the layer changes.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.02f);
  ball.getComponent<CircleCollider2D>()->setLayer("Ghost");
  // A body at rest may have fallen asleep, and a sleeping one would stay in the air with nothing
  // beneath it.
  ball.wakeUp();
  steps(50);
  EXPECT_LT(ball.position().y, -1);
}

TEST(PhysicsWithoutASystem, bodies_and_colliders_stay_inert_and_harmless) {
  engine::Engine engine;
  engine::GameObject& object = engine.world().createObject("Alone");
  auto& body = object.addComponent<Rigidbody2D>();
  object.addComponent<CircleCollider2D>();
  body.addImpulse({1, 1});
  engine.runFrame(0.02);
  // With no physics system the impulse is dropped and nothing falls during the frame.
  EXPECT_EQ(body.velocity(), (Vector2{}));
  // Placing the body still works, by writing straight to the object's transform.
  body.setPosition({2, 3});
  EXPECT_EQ(object.transform().position(), (engine::Vector3{2, 3, 0}));
}

TEST(PhysicsSystemLifetime, a_physics_system_gone_before_the_objects_leaves_them_harmless) {
  engine::Engine engine;
  engine::GameObject* object = nullptr;
  {
    // Declared in an inner scope so that it is destroyed while the engine and its objects live on.
    engine::PhysicsSystem physics(engine);
    object = &engine.world().createObject("Wolf");
    object->addComponent<Rigidbody2D>();
    object->addComponent<CircleCollider2D>(CircleDef{}, ColliderDef{.isTrigger = true});
    engine.runFrame(0.02);
  }
  // The components now have no physics world behind them; running a frame and then destroying them
  // must not reach for it.
  engine.runFrame(0.02);
  object->destroy();
  engine.runFrame(0.02);
  EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST(PhysicsSystemLifetime, colliders_on_a_childs_body_or_on_their_own_are_let_go_with_the_world) {
  engine::Engine engine;
  engine::GameObject* sled = nullptr;
  engine::GameObject* runner = nullptr;
  engine::GameObject* rock = nullptr;
  {
    engine::PhysicsSystem physics(engine);
    sled = &engine.world().createObject("Sled");
    sled->addComponent<Rigidbody2D>();
    runner = &engine.world().createObject("Runner", sled);
    // This collider belongs to the sled's body, while the rock's stands alone, so both kinds of
    // ownership are released when the system goes.
    runner->addComponent<BoxCollider2D>();
    rock = &engine.world().createObject("Rock");
    rock->addComponent<CircleCollider2D>();
    engine.runFrame(0.02);
  }
  // Disabling and destroying are separate ways for a collider to let go of its shapes, and both
  // are taken after the system is gone.
  runner->setActive(false);
  rock->destroy();
  engine.runFrame(0.02);
  // Takes the runner along as its child, which leaves the world empty once the frame ends.
  sled->destroy();
  engine.runFrame(0.02);
  EXPECT_EQ(engine.world().objectCount(), 0u);
}

}  // namespace
