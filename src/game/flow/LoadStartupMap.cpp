/*
 * Looks for the game camera once, on creation, and loads the start-up scene without one.
 */
#include "game/flow/LoadStartupMap.h"

#include "engine/core/Engine.h"
#include "game/common/SceneNames.h"
#include "game/view/GameCamera.h"

namespace game {

void LoadStartupMap::onCreate() {
  if (!GameCamera::Singleton(world())) engine().scenes().loadScene(SceneNames::Startup);
}

}  // namespace game
