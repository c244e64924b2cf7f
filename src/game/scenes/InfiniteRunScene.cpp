#include "game/scenes/SceneBuilders.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_InfiniteRun.h"
#include "game/ui/GUIPromptTemplate.h"

namespace game {

// The infinite run, through random territories. The mode, the slopes and the screens of
// the scene join its controller as they are built.
void buildInfiniteRunScene(engine::World& world) {
  buildGameController(world, {
                                 .CloudAltitude = 40,
                                 .SpaceAltitude = 61,
                                 .aAIPrefab = {},
                                 .ForcedPrimaryColor = engine::Color::black(),
                                 .ProceduralGenerationType = EProceduralGenerationType::None,
                             });

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and, until
  // the game camera follows the wolf, a camera on the start of its hills ---
  buildMainSlope<KG_InfiniteRun>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{});
  buildHillsCamera(world, HillsCameraDefinition{});
  // --- end of terrain ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
