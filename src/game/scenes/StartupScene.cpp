#include "engine/core/World.h"
#include "game/app/App.h"
#include "game/flow/CameraFade.h"
#include "game/flow/GameModeManager.h"
#include "game/flow/GameUtils.h"
#include "game/flow/PersistentGameObject.h"
#include "game/online/GameAchievementManager.h"
#include "game/scenery/GameCamera.h"
#include "game/scenes/SceneBuilders.h"

namespace game {
namespace {

// An object that survives every scene load.
engine::GameObject& longLivedObject(engine::World& world, std::string name) {
  engine::GameObject& object = world.createObject(std::move(name));
  object.addComponent<PersistentGameObject>();
  return object;
}

}  // namespace

// The objects that live for the whole run of the application. When the
// manager starts, it opens the first game scene.
void buildStartupScene(engine::World& world) {
  longLivedObject(world, "App").addComponent<App>();
  longLivedObject(world, "GameModeManager").addComponent<GameModeManager>();
  longLivedObject(world, "GameCamera").addComponent<GameCamera>();
  longLivedObject(world, "CameraFade").addComponent<CameraFade>();
  // Reached from every game scene, so it outlives them too.
  longLivedObject(world, "GameUtils")
      .addComponent<GameUtils>(GameUtils::Definition{
          .SpriteBoost = "IconBoost",
          .SpriteUp = "IconUp",
          .SpriteCloud = "IconCloud",
          .SpriteSpace = "IconSpace",
          .SpriteFever = "IconFever",
      });

  // --- Objectives: the player's level lives as long as the application, so
  // that progress made in one scene counts in the next. Made after the
  // application (it reads the stored record) and the icons (its texts show
  // them) ---
  longLivedObject(world, "GameAchievementManager").addComponent<GameAchievementManager>();
  // --- end of objectives ---
}

}  // namespace game
