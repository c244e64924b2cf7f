#include "game/flow/GMTuto.h"
#include "game/flow/GameModeManager.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Tuto.h"
#include "game/ui/GUIPromptTemplate.h"

namespace game {

// The tutorial, on its fixed course.
void buildTutorialScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and, until
  // the game camera follows the wolf, a camera on the start of its hills ---
  Slope& mainSlope = buildMainSlope<KG_Tuto>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{});
  buildHillsCamera(world, HillsCameraDefinition{});
  // --- end of terrain ---

  // --- Runner: what the player's wolf slides on, built ahead of it along
  // the main slope ---
  buildSlopePhysics(world, mainSlope, SlopePhysicsDefinition{});
  // --- end of runner ---

  // --- Modes: the tutorial on the main slope, with the player's wolf, the
  // score keeper and the background; R starts it again, Escape goes to the
  // menu ---
  buildModeAndBackground<GMTuto>(
      world, GMRun::Definition{.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope});
  buildRunShortcutKeys(world, &GameModeManager::GoToTuto);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
