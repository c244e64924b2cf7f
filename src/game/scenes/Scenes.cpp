#include "game/scenes/Scenes.h"

#include <algorithm>
#include <iterator>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/flow/LoadStartupMap.h"
#include "game/runner/AIWolfTemplate.h"
#include "game/scenes/SceneBuilders.h"
#include "game/view/GameCamera.h"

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

Game& buildGameController(engine::World& world, Game::Definition definition) {
  // The game camera outlives the scene before and still shows where that
  // scene's wolf went, as far along and as zoomed out as it was. The slopes,
  // the scenery and the spawners of this scene lay out their start from the
  // screen the camera shows, so it goes back to the start of the world
  // before any of them starts.
  if (GameCamera* camera = GameCamera::Singleton(world)) camera->Reset();
  engine::GameObject& controller = world.createObject("Game");
  Game& game = controller.addComponent<Game>(std::move(definition));
  controller.addComponent<LoadStartupMap>();
  return game;
}

AIWolfDefinition packWolfTuning() {
  AIWolfDefinition wolf;
  wolf.Controller.Speed = 7;  // a trot beside the player's dash, so it stays in view for a while
  // Its hills scroll along with it: at this share of its speed in the world
  // its gallop keeps pace with the ground under its paws.
  wolf.Pawn.SpeedAnimMultiplier = 0.45f;
  return wolf;
}

Game::Definition gameSceneControllerTuning() {
  return {
      .CloudAltitude = 40,
      .SpaceAltitude = 61,
      .aAIPrefab = {MakeAIWolfTemplate(packWolfTuning())},
      .ForcedPrimaryColor = engine::Color::black(),  // each territory draws its own colour...
      .ProceduralGenerationType = EProceduralGenerationType::None,  // ...and its own palette kind
  };
}

}  // namespace game
