#pragma once

#include <cstdint>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/GameFixture.h"

namespace game_test {

// A player who has been through the coached first run: no in-game tutorial.
inline constexpr const char* kReturningPlayer = R"({"Version":3,"Tuto":{"bShowInGameTuto":false}})";
// A new player: the first timed run is coached.
inline constexpr const char* kNewPlayer = R"({"Version":3,"Tuto":{"bShowInGameTuto":true}})";

// The game launched into one of its game scenes, one frame after the scene
// loaded (its mode is waiting).
class RunScene {
 public:
  explicit RunScene(const char* scene, const char* record = kReturningPlayer,
                    Controllers controllers = Controllers::Ignored, std::uint64_t seed = 1)
      : game(seed, controllers) {
    game.storeRecord(record);
    game.launch(scene);
    game.runFrames(1);
  }

  GameFixture game;
  engine::InputSystem& input = game.input();

  game::GameMode* mode() { return game::GameModeManager::Current(game.world()); }
  template <class Mode>
  Mode& modeAs() {
    return dynamic_cast<Mode&>(*mode());
  }
  game::EGameModeState state() { return mode()->eGameModeState(); }

  // Holds the player's wolf high above the hills, moving on, for a number of
  // frames: it is never on the ground meanwhile.
  void keepPlayerInTheAir(int frames) {
    engine::Rigidbody2D& body = *game::ShuttlePlayerController::Instance(game.world())->Rigidbody();
    for (int frame = 0; frame < frames; ++frame) {
      body.setPosition({body.position().x, kHighAboveTheHills});
      body.setVelocity({10, 0});
      game.runFrames(1);
    }
  }
  static constexpr float kHighAboveTheHills = 80;
};

}  // namespace game_test
