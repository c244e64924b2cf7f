#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/Game.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenes/RunnerScenery.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/SlopeTestSupport.h"

namespace runner_test {

// One physics step per frame: the wolf's measurement and its physics go
// hand in hand.
constexpr double kStepSeconds = 0.02;

// Hills of one shape over and over: from a valley at height 0, a climb of
// Rise over HalfLength metres, then the same fall.
template <int HalfLength, int Rise>
class RegularHills : public game::KeypointGenerator {
 public:
  void GenerateKeypoint(game::KeypointList& keypoints) override {
    game::SlopeKeypoint next = game::SlopeKeypoint::NextFrom(keypoints.back());
    next.position.x += HalfLength;
    next.position.y = keypoints.back().position.y == 0 ? static_cast<float>(Rise) : 0;
    AddKeypoint(keypoints, next);
  }
};

// The two keypoints of the slope around x (slope frame).
inline std::pair<game::SlopeKeypoint, game::SlopeKeypoint> SegmentAt(const game::Slope& slope, float x) {
  const game::KeypointList& keypoints = slope.Keypoints();
  std::size_t i = 1;
  while (i + 1 < keypoints.size() && keypoints[i].position.x < x) ++i;
  return {keypoints[i - 1], keypoints[i]};
}

// The curve's height at x (slope frame).
inline float GroundHeight(const game::Slope& slope, float x) {
  const auto [k0, k1] = SegmentAt(slope, x);
  return game::GetSlopeHeight(k0, k1, x);
}

// A scene with what the player's wolf needs to run: the game's controller
// (input listened to or not), a main slope from the given generator with its
// collision chains, and the player's wolf from the game's own template, which
// the slope places on its first crest. Nothing else: no game mode, camera,
// score or prompts.
class RunnerWorld {
 public:
  engine::Engine engine;
  engine::PhysicsSystem physics{engine};
  engine::InputSystem input{engine};

  template <class Generator>
  void build(bool bListenToPlayerInput) {
    {
      engine::World::CreationBatch batch(engine.world());
      engine::World& world = engine.world();
      world.createObject("Game").addComponent<game::Game>().bListenToPlayerInput(bListenToPlayerInput);
      game::Slope& slope = terrain_test::AddSlope<Generator>(world, terrain_test::MainSlopeDefinition());
      game::buildSlopePhysics(world, slope, game::SlopePhysicsDefinition{});
      engine::GameObject& wolf = game::playerWolfPrefab()(world);
      wolf.transform().setPosition({150, 10, -5});
    }
    frames(1);
  }

  // Lets the wolf go, as the start of a run does.
  void release() {
    controller().Unpause(game::EControllerPauseReason::WaitForPlayerStart);
    controller().Unpause(game::EControllerPauseReason::WaitForSlopeInit);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kStepSeconds);
  }

  game::ShuttlePlayerController& controller() { return *game::ShuttlePlayerController::Instance(engine.world()); }
  game::ShuttlePawn& pawn() { return *controller().Pawn(); }
  engine::Rigidbody2D& body() { return *controller().Rigidbody(); }
  game::Slope& slope() { return *game::Slope::InstanceMainSlope(engine.world()); }
  game::Game& game() { return *game::Game::Instance(engine.world()); }

  // The curve's height at x (slope frame), and its steepness (dy/dx) there.
  float groundHeight(float x) { return GroundHeight(slope(), x); }
  float groundSlope(float x) {
    const auto [k0, k1] = segmentAt(x);
    const float length = k1.position.x - k0.position.x;
    const float t = (x - k0.position.x) / length;
    return (k1.position.y - k0.position.y) / 2 * engine::kPi / length * std::sin(engine::kPi * t);
  }

 private:
  std::pair<game::SlopeKeypoint, game::SlopeKeypoint> segmentAt(float x) { return SegmentAt(slope(), x); }
};

}  // namespace runner_test
