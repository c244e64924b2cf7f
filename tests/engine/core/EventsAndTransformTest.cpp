/*
 * Small checks of three parts of the engine core: events sent through an object tree, transforms
 * nested under a parent, and text formatting. The event and transform cases each build an own
 * engine and create their objects in its world, so no state passes from one test to the next. None
 * of them runs a frame, because the results are read straight after the call under test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Format.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Vector3;

// An event is a plain interface; listeners are picked out by implementing it, not by registering.
struct CrashReceiver {
  virtual void OnCrash(int strength) = 0;
  virtual ~CrashReceiver() = default;
};

struct CrashListener : Component, CrashReceiver {
  // A sum rather than a flag, so a second delivery of strength 2 would show as 4.
  int received = 0;
  void OnCrash(int strength) override { received += strength; }
};

struct Bystander : Component {};

TEST(Events, an_event_reaches_every_listening_component_of_the_object_and_its_active_children) {
  engine::Engine engine;
  GameObject& wolf = engine.world().createObject("wolf");
  GameObject& body = engine.world().createObject("body", &wolf);
  GameObject& hidden = engine.world().createObject("hidden", &wolf);
  auto& onRoot = wolf.addComponent<CrashListener>();
  // A component without the interface sits among the listeners, and the event has to skip it.
  wolf.addComponent<Bystander>();
  auto& onChild = body.addComponent<CrashListener>();
  auto& onHidden = hidden.addComponent<CrashListener>();
  hidden.setActive(false);

  engine::sendEvent(wolf, &CrashReceiver::OnCrash, 2);

  EXPECT_EQ(onRoot.received, 2);
  EXPECT_EQ(onChild.received, 2);
  EXPECT_EQ(onHidden.received, 0);
}

TEST(Transform, world_positions_compose_through_the_parents) {
  engine::Engine engine;
  GameObject& parent = engine.world().createObject("parent");
  GameObject& child = engine.world().createObject("child", &parent);
  parent.transform().setLocalPosition({10, 5, 0});
  parent.transform().setLocalRotation(90);
  parent.transform().setLocalScale({2, 2, 1});
  child.transform().setLocalPosition({1, 0, 0});

  // Scale comes first, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees
  // to (0, 2) and lands at (10, 7).
  const Vector3 world = child.transform().position();
  EXPECT_NEAR(world.x, 10, 1e-5);
  EXPECT_NEAR(world.y, 7, 1e-5);

  // Setting a world position has to undo the parent: the local position becomes (-2.5, 5), which
  // the parent maps back to the origin.
  child.transform().setPosition({0, 0, 0});
  const Vector3 back = parent.transform().transformPoint(child.transform().localPosition());
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST(Transform, reparenting_can_keep_the_place_in_the_world) {
  engine::Engine engine;
  GameObject& parent = engine.world().createObject("parent");
  GameObject& child = engine.world().createObject("child");
  parent.transform().setLocalPosition({3, 4, 0});
  child.transform().setLocalPosition({5, 5, 0});
  // With true the local position is recomputed: (5, 5) in the world less the parent's (3, 4)
  // leaves (2, 1).
  child.setParent(&parent, true);
  EXPECT_NEAR(child.transform().localPosition().x, 2, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 5, 1e-5);
  EXPECT_EQ(engine.world().roots().size(), 1u);
}

TEST(Format, numbered_placeholders_take_their_values) {
  struct Case {
    std::string pattern, expected;
  };
  // Each pattern gets the values 2 and 3, so index 2 has no value; such a placeholder and an
  // unclosed brace stay in the text as written.
  const Case cases[] = {
      {"Updating data version from {0} to {1}", "Updating data version from 2 to 3"},
      {"{1}{0}", "32"},
      {"no placeholder", "no placeholder"},
      {"missing {2} stays", "missing {2} stays"},
      {"broken {0", "broken {0"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::format(c.pattern, 2, 3), c.expected);
  EXPECT_EQ(engine::format("InGameTuto isEnabled: {0}", true), "InGameTuto isEnabled: True");
}

}  // namespace
