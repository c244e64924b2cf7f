#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/App.h"
#include "game/flow/Game.h"
#include "game/runner/RunnerTestSupport.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenes/RunnerScenery.h"
#include "game/support/GameFixture.h"
#include "game/support/RunScene.h"
#include "game/terrain/SlopeTestSupport.h"
#include "game/tutorial/TutoInGame.h"
#include "game/tutorial/TutoInGameTemplate.h"

namespace tuto_test {

// The coached run's coaching over hills every 60 m (a rise from -1 + 60 n
// to 29 + 60 n, a fall to 59 + 60 n) with the player's wolf from the game's
// template, the stored record of the player given, and the systems the
// launcher makes. The wolf stands on its first crest, waiting for its start.
class CoachedRun {
 public:
  explicit CoachedRun(const char* record = game_test::kNewPlayer) {
    game.storeRecord(record);
    engine::World& world = game.world();
    {
      engine::World::CreationBatch batch(world);
      world.createObject("App").addComponent<game::App>();
      world.createObject("Game").addComponent<game::Game>().bListenToPlayerInput(true);
      game::Slope& slope =
          terrain_test::AddSlope<runner_test::RegularHills<30, 10>>(world, terrain_test::MainSlopeDefinition());
      game::buildSlopePhysics(world, slope, game::SlopePhysicsDefinition{});
      game::playerWolfPrefab()(world).transform().setPosition({150, 10, -5});
    }
    game::BuildTutoInGame(world);
    game.runFrames(30);
  }

  // The run starts: the wolf is let go.
  void Start() {
    controller().Unpause(game::EControllerPauseReason::WaitForPlayerStart);
    game.runFrames(1);
  }

  // The wolf placed at height above the ground at x, still, for a frame.
  void StandAt(float x, float height) {
    body().setPosition({x, runner_test::GroundHeight(*game::Slope::InstanceMainSlope(game.world()), x) + height});
    body().setVelocity({0, 0});
    game.runFrames(1);
  }
  // Off the rise of hill n and down on its fall: a jump that counts.
  void Jump(int n) {
    const float hill = 60.0f * static_cast<float>(n);
    StandAt(hill + 5, 1);
    StandAt(hill + 10, 5);
    StandAt(hill + 44, 1);
  }

  // The coaching, while it lasts.
  game::TutoInGame* coaching() { return game.world().findComponent<game::TutoInGame>(); }
  bool IsStoredAsPending() {
    return game.recordOnDisk().find(R"("bShowInGameTuto":true)") != std::string::npos;
  }
  float timeScale() { return game.engine().time().timeScale(); }
  game::ShuttlePlayerController& controller() { return *game::ShuttlePlayerController::Instance(game.world()); }
  game::ShuttlePawn& pawn() { return *controller().Pawn(); }
  engine::Rigidbody2D& body() { return *controller().Rigidbody(); }

  game_test::GameFixture game;
  // They go before the game's objects, as they do when the launcher quits.
  engine::InputSystem input{game.engine()};
  engine::PhysicsSystem physics{game.engine()};
  engine::TweenSystem tweens{game.engine()};
};

}  // namespace tuto_test
