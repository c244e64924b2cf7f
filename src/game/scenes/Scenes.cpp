#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/flow/LoadStartupMap.h"
#include "game/common/SceneNames.h"
#include "game/scenes/SceneBuilders.h"

namespace game {

void registerScenes(engine::SceneManager& scenes) {
  scenes.registerScene(SceneNames::Startup, buildStartupScene);
  scenes.registerScene(SceneNames::Menu, buildMenuScene);
  scenes.registerScene(SceneNames::TimeRun, buildTimeRunScene);
  scenes.registerScene(SceneNames::InfiniteRun, buildInfiniteRunScene);
  scenes.registerScene(SceneNames::Tutorial, buildTutorialScene);
}

void buildGameController(engine::World& world, Game::Definition definition) {
  engine::GameObject& controller = world.createObject("Game");
  controller.addComponent<Game>(std::move(definition));
  controller.addComponent<LoadStartupMap>();
}

Game::Definition gameSceneControllerTuning() {
  return {
      .CloudAltitude = 40,
      .SpaceAltitude = 61,
      .aAIPrefab = {},  // the computer-driven wolves come with the runner
      .ForcedPrimaryColor = engine::Color::black(),  // each territory draws its own colour...
      .ProceduralGenerationType = EProceduralGenerationType::None,  // ...and its own palette kind
  };
}

}  // namespace game
