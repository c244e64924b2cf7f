#include "game/scenes/Scenes.h"

#include <algorithm>
#include <iterator>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/flow/LoadStartupMap.h"
#include "game/scenes/SceneBuilders.h"

namespace game {

namespace {

struct SceneEntry {
  const char* name;
  void (*build)(engine::World& world);
};
constexpr SceneEntry kScenes[] = {
    {SceneNames::Startup, buildStartupScene},         {SceneNames::Menu, buildMenuScene},
    {SceneNames::TimeRun, buildTimeRunScene},         {SceneNames::InfiniteRun, buildInfiniteRunScene},
    {SceneNames::Tutorial, buildTutorialScene},
};

}  // namespace

void registerScenes(engine::SceneManager& scenes) {
  for (const SceneEntry& scene : kScenes) scenes.registerScene(scene.name, scene.build);
}

bool IsGameScene(std::string_view name) {
  return std::any_of(std::begin(kScenes), std::end(kScenes), [name](const SceneEntry& scene) { return name == scene.name; });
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
