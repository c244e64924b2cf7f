#include "game/scenes/SceneBuilders.h"

namespace game {

// The menu: the player's wolf runs by itself behind the menu screens. The mode, the slopes and the screens of
// the scene join its controller as they are built.
void buildMenuScene(engine::World& world) {
  buildGameController(world, {
                                 .CloudAltitude = 40,
                                 .SpaceAltitude = 61,
                                 .aAIPrefab = {},
                                 .ForcedPrimaryColor = engine::Color::black(),
                                 .ProceduralGenerationType = EProceduralGenerationType::None,
                             });
}

}  // namespace game
