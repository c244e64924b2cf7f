#include "game/scenes/SceneBuilders.h"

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
}

}  // namespace game
