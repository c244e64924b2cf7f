#include "game/flow/GMTimeRun.h"
#include "game/flow/GameModeManager.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Run.h"
#include "game/ui/GUIPromptTemplate.h"
#include "game/ui/GUIScoreTemplate.h"

namespace game {

// The timed run.
void buildTimeRunScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and, until
  // the game camera follows the wolf, a camera on the start of its hills ---
  Slope& mainSlope = buildMainSlope<KG_Run>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{});
  buildHillsCamera(world, HillsCameraDefinition{});
  // --- end of terrain ---

  // --- Runner: what the player's wolf slides on, built ahead of it along
  // the main slope ---
  buildSlopePhysics(world, mainSlope, SlopePhysicsDefinition{});
  // --- end of runner ---

  // --- Modes: the timed run on the main slope, with the player's wolf, the
  // score keeper and the background that counts the territories; the score
  // and time read-out; R plays again, Escape goes to the menu ---
  buildModeAndBackground<GMTimeRun>(
      world, GMTimeRun::Definition{
                 .Run = {.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope},
                 .InitialGameTime = 60,  // a minute to reach as far as the wolf can
             });
  BuildGUIScore(world);
  buildRunShortcutKeys(world, &GameModeManager::GoToTimeRun);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
