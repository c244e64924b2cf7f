#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Run.h"
#include "game/ui/GUIPromptTemplate.h"

namespace game {

// The timed run.
void buildTimeRunScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and, until
  // the game camera follows the wolf, a camera on the start of its hills ---
  buildMainSlope<KG_Run>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{});
  buildHillsCamera(world, HillsCameraDefinition{});
  // --- end of terrain ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
