#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/flow/Game.h"
#include "game/flow/GameModeManager.h"
#include "game/modes/GMMenuRun.h"
#include "game/support/GameFixture.h"
#include "game/support/RecordingMode.h"
#include "game/view/GameCamera.h"

namespace game_test {

using game::Game;
using game::GameCamera;
using game::GameMode;
using game::GameModeManager;
using game::GMMenuRun;
using game::GMRun;

// The fixture's screen, and its frame.
inline constexpr float kAspect = 1280.0f / 720.0f;
inline constexpr float kFrame = static_cast<float>(GameFixture::kFrameSeconds);

// The real start-up scene (camera, fader, manager), then a bare game scene
// of a scene controller and one mode, so nothing but the test moves the
// camera.
class CameraScene {
 public:
  using ModeBuilder = std::function<GameMode&(engine::GameObject&)>;

  static GameMode& RecordingModeOn(engine::GameObject& object) {
    return object.addComponent<RecordingMode>();
  }
  static GameMode& MenuModeOn(engine::GameObject& object) {
    return object.addComponent<GMMenuRun>(GMRun::Definition{
        .PlayerPrefab = [](engine::World& world) -> engine::GameObject& { return world.createObject("Wolf"); },
        .MainSlope = nullptr,
    });
  }

  explicit CameraScene(ModeBuilder buildMode = RecordingModeOn) {
    game.engine().scenes().registerScene("CameraTest", [buildMode](engine::World& world) {
      world.createObject("Game").addComponent<Game>();
      buildMode(world.createObject("Mode"));
    });
    game.launch("CameraTest");
    game.runFrames(1);  // the mode starts and waits: the camera is reset
  }

  GameCamera& camera() { return *GameCamera::Singleton(game.world()); }
  engine::Camera& view() { return *camera().Camera(); }
  engine::Transform& rig() { return camera().transform(); }
  engine::Rect viewRect() { return view().viewRect(); }
  GameMode& mode() { return *GameModeManager::Singleton(game.world())->CurrentGameMode(); }
  void listenToInput(bool bListen) { Game::Instance(game.world())->bListenToPlayerInput(bListen); }

  GameFixture game;
};

}  // namespace game_test
