/*
 * Sends balls through trigger colliders and compares the messages that listening objects collect,
 * in order, with the expected enters and exits. Listeners write into the fixture's map of lists,
 * which the tests read after the frames have run. With gravity off, a ball at 10 units/s covers
 * 0.2 units a step, so 30 steps carry it 6 units, well past a star at x = 2. Several tests change
 * the world from inside an enter message, which is where the order of delivery matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::BoxDef;
using engine::CircleCollider2D;
using engine::CircleDef;
using engine::Collider2D;
using engine::ColliderDef;
using engine::Rigidbody2D;
using engine::Vector2;
using physics_test::PhysicsTest;

using Heard = std::vector<std::string>;

// Writes down what it is told, as "enter Star" or "exit Player" (the other's
// tag), into a list kept by the test (the star may be gone by the time it is
// read), and may act on an enter as a pickup would.
class TriggerLog : public engine::Component, public engine::TriggerReceiver {
 public:
  explicit TriggerLog(Heard& heard) : m_Heard(heard) {}

  std::function<void(Collider2D& other)> onEnter;

  void onTriggerEnter2D(Collider2D& other) override {
    // Written down before the callback runs, so the enter is on record even when the callback
    // destroys or switches off an object.
    m_Heard.push_back("enter " + other.gameObject().tag());
    if (onEnter) onEnter(other);
  }
  void onTriggerExit2D(Collider2D& other) override { m_Heard.push_back("exit " + other.gameObject().tag()); }

 private:
  Heard& m_Heard;
};

class Triggers : public PhysicsTest {
 protected:
  // Without gravity the balls keep to their row and meet the triggers at predictable places.
  void SetUp() override { physics.setGravity({0, 0}); }

  // A wolf-like ball tagged Player, gliding right at 10 units/s.
  Rigidbody2D& player(Vector2 position, BodyType type = BodyType::Dynamic) {
    Rigidbody2D& body = bodyAt(position, {.type = type});
    body.gameObject().setTag("Player");
    body.gameObject().addComponent<CircleCollider2D>(CircleDef{.radius = 0.5f});
    body.setVelocity({10, 0});
    return body;
  }

  // A star: a trigger without a body, one unit wide.
  engine::GameObject& star(Vector2 position) {
    engine::GameObject& object = objectAt(position, "Star");
    object.setTag("Star");
    object.addComponent<BoxCollider2D>(BoxDef{.size = {1, 1}}, ColliderDef{.isTrigger = true});
    return object;
  }

  // What each listening object heard, by the object's name.
  std::map<std::string, Heard> heard;

  // The first use of a name creates its empty list. The log keeps a reference to that list, which
  // stays valid as more names are added because std::map does not move its elements.
  TriggerLog& listen(engine::GameObject& object, const std::string& as) { return object.addComponent<TriggerLog>(heard[as]); }
};

TEST_F(Triggers, an_enter_is_told_after_the_step_to_both_sides_with_the_others_tag) {
  engine::GameObject& pickup = star({2, 0});
  TriggerLog& starLog = listen(pickup, "star");
  Rigidbody2D& wolf = player({0, 0});
  listen(wolf.gameObject(), "wolf");
  float wolfXWhenTold = 0;
  starLog.onEnter = [&](Collider2D&) { wolfXWhenTold = wolf.transform().position().x; };

  steps(30);
  EXPECT_EQ(heard["star"], (Heard{"enter Player", "exit Player"}));
  EXPECT_EQ(heard["wolf"], (Heard{"enter Star", "exit Star"}));
  // The star begins at x = 1.5 and the ball's radius is 0.5, so they touch once the centre passes
  // 1. A transform still showing the place before that step would read 1 or less.
  EXPECT_GT(wolfXWhenTold, 1.0f);  // the transform already shows the step
}

TEST_F(Triggers, a_receiver_may_make_and_destroy_bodies_when_told) {
  engine::GameObject& pickup = star({2, 0});
  TriggerLog& starLog = listen(pickup, "star");
  player({0, 0});
  // Making and destroying bodies here must not disturb the physics, so messages have to arrive
  // when the world can be changed. The new body is far off at (50, 50) and meets nothing.
  starLog.onEnter = [&](Collider2D&) {
    bodyAt({50, 50}).gameObject().addComponent<CircleCollider2D>();
    pickup.destroy();
  };
  const int bodiesBefore = physics.bodyCount();
  steps(30);
  // No exit follows, because the star is gone before the ball leaves its place.
  EXPECT_EQ(heard["star"], (Heard{"enter Player"}));
  EXPECT_EQ(physics.bodyCount(), bodiesBefore);  // one made, the star gone
}

TEST_F(Triggers, a_star_destroyed_by_its_first_taker_is_not_taken_again_in_the_same_step) {
  engine::GameObject& pickup = star({2, 0});
  TriggerLog& starLog = listen(pickup, "star");
  starLog.onEnter = [&](Collider2D&) { pickup.destroy(); };
  // The two balls mirror each other about y = 0 at the same speed, so they reach the star in the
  // same step and two enters are due together.
  Rigidbody2D& first = player({0, 0.3f});
  Rigidbody2D& second = player({0, -0.3f});
  listen(first.gameObject(), "first");
  listen(second.gameObject(), "second");
  steps(30);
  EXPECT_EQ(heard["star"], (Heard{"enter Player"}));
  // Which ball is told first is left open, so the messages are counted together: one enter for the
  // taker, nothing for the other, and no exit for either.
  EXPECT_EQ(heard["first"].size() + heard["second"].size(), 1u);
}

TEST_F(Triggers, a_star_put_away_by_its_taker_tells_the_other_it_left) {
  engine::GameObject& pickup = star({2, 0});
  TriggerLog& starLog = listen(pickup, "star");
  // Unlike destroy(), switching the star off leaves it in existence, so the wolf is owed an exit
  // to match its enter. The star itself, being inactive, hears none.
  starLog.onEnter = [&](Collider2D&) { pickup.setActive(false); };
  Rigidbody2D& wolf = player({0, 0});
  listen(wolf.gameObject(), "wolf");
  steps(30);
  EXPECT_EQ(heard["star"], (Heard{"enter Player"}));
  EXPECT_EQ(heard["wolf"], (Heard{"enter Star", "exit Star"}));
}

TEST_F(Triggers, the_object_carrying_the_body_hears_of_a_collider_on_its_child) {
  star({2, 0});
  Rigidbody2D& wolf = bodyAt({0, 0});
  // The collider sits on the child while body and listener sit on the parent, so the message has
  // to go to the object that carries the body.
  engine::GameObject& child = engine.world().createObject("Pawn", &wolf.gameObject());
  child.setTag("Player");
  child.addComponent<CircleCollider2D>();
  listen(wolf.gameObject(), "root");
  wolf.setVelocity({10, 0});
  steps(30);
  EXPECT_EQ(heard["root"], (Heard{"enter Star", "exit Star"}));
}

TEST_F(Triggers, a_kinematic_body_gliding_through_a_static_trigger_enters_and_leaves_it) {
  engine::GameObject& marker = star({2, 0});
  listen(marker, "marker");
  // Neither side is dynamic here: the star has no body of its own and the ball is kinematic, yet
  // both messages must still come.
  player({0, 0}, BodyType::Kinematic);
  steps(30);
  EXPECT_EQ(heard["marker"], (Heard{"enter Player", "exit Player"}));
}

struct TypeSwitch {
  const char* name;
  BodyType before;
  BodyType after;
};

class SwitchInsideTrigger : public Triggers, public ::testing::WithParamInterface<TypeSwitch> {};

// The wolf turns kinematic on the flat between two territories, right after
// crossing the first marker, and dynamic again past the second.
TEST_P(SwitchInsideTrigger, is_no_new_enter_and_no_exit) {
  engine::GameObject& marker = objectAt({0, 0}, "Marker");
  // The marker reaches from x = -5 to 5 and the ball starts at -3, so it is inside from the first
  // step and stays there while its type changes.
  marker.addComponent<BoxCollider2D>(BoxDef{.size = {10, 4}}, ColliderDef{.isTrigger = true});
  listen(marker, "marker");
  Rigidbody2D& wolf = player({-3, 0}, GetParam().before);
  wolf.setVelocity({1, 0});
  steps(5);
  ASSERT_EQ(heard["marker"], (Heard{"enter Player"}));
  wolf.setBodyType(GetParam().after);
  // Set again so that the ball's course does not depend on what the switch does to its velocity.
  wolf.setVelocity({1, 0});
  steps(5);
  // If the switch dropped and rebuilt the overlap, an extra exit and enter would show up here.
  EXPECT_EQ(heard["marker"], (Heard{"enter Player"}));
  wolf.setVelocity({10, 0});
  // 50 steps at 10 units/s carry the ball from about -2.8 to 7.2, clear of the marker's edge at 5.
  steps(50);
  EXPECT_EQ(heard["marker"], (Heard{"enter Player", "exit Player"}));
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, SwitchInsideTrigger,
                         ::testing::Values(TypeSwitch{"dynamic_to_kinematic", BodyType::Dynamic, BodyType::Kinematic},
                                           TypeSwitch{"kinematic_to_dynamic", BodyType::Kinematic, BodyType::Dynamic}),
                         test_support::ByCaseName{});

TEST_F(Triggers, a_trigger_made_of_several_pieces_is_entered_once) {
  // An L-shaped zone: the ball crosses the corner where both pieces meet.
  engine::GameObject& zone = objectAt({0, 0}, "Zone");
  zone.addComponent<engine::PolygonCollider2D>(
      engine::PolygonDef{.outline = {{0, -2}, {4, -2}, {4, -1}, {1, -1}, {1, 2}, {0, 2}}},
      ColliderDef{.isTrigger = true});
  // An L cannot be one convex shape. Were it held as a single one, the test would pass without
  // proving anything about pieces.
  ASSERT_GE(zone.getComponent<engine::PolygonCollider2D>()->shapeCount(), 2u);
  listen(zone, "zone");
  // The ball spans y = -1.7 to -0.7, so it overlaps both the foot of the L and its upright; enters
  // counted by piece instead of by collider would be told twice.
  player({-2, -1.2f});
  steps(60);
  EXPECT_EQ(heard["zone"], (Heard{"enter Player", "exit Player"}));
}

TEST_F(Triggers, two_solid_colliders_that_touch_tell_nothing) {
  engine::GameObject& wall = objectAt({2, 0}, "Wall");
  wall.addComponent<BoxCollider2D>();
  listen(wall, "wall");
  player({0, 0});
  steps(30);
  // The ball does run into the wall, so the empty list means that contact between solids is not
  // reported, not that they missed each other.
  EXPECT_TRUE(heard["wall"].empty());
}

}  // namespace
