#include "game/flow/GMMenuRun.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Menu.h"
#include "game/ui/GUIPromptTemplate.h"

namespace game {

// The menu: the player's wolf runs by itself behind the menu screens.
void buildMenuScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and, until
  // the game camera follows the wolf, a camera on the start of its hills ---
  Slope& mainSlope = buildMainSlope<KG_Menu>(world, MainSlopeDefinition{});
  buildHillsCamera(world, HillsCameraDefinition{});
  // --- end of terrain ---

  // --- Runner: what the player's wolf slides on, built ahead of it along
  // the main slope ---
  buildSlopePhysics(world, mainSlope, SlopePhysicsDefinition{});
  // --- end of runner ---

  // --- Modes: the menu's run on the main slope, with the player's wolf, the
  // score keeper (the leaderboard report after a sign-in) and the
  // background ---
  buildModeAndBackground<GMMenuRun>(
      world, GMRun::Definition{.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope});
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
