#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// One physics step per frame: frames of exactly the fixed step.
constexpr double kStepSeconds = 0.02;

// A world with physics, where objects are made at a place and frames are run
// a step at a time. The physics system goes before the engine's objects, as
// it does when the launcher quits.
class PhysicsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::PhysicsSystem physics{engine};

  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kStepSeconds);
  }

  engine::GameObject& objectAt(engine::Vector2 position, std::string name = "Thing") {
    engine::GameObject& object = engine.world().createObject(std::move(name));
    object.transform().setPosition(position);
    return object;
  }

  engine::Rigidbody2D& bodyAt(engine::Vector2 position, engine::RigidbodyDef def = {}) {
    return objectAt(position, "Body").addComponent<engine::Rigidbody2D>(def);
  }
};

}  // namespace physics_test
