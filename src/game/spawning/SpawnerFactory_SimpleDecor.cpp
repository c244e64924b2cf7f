/*
 * Sorts a placed spawner's renderer with the slope it stands on; a spawner without one is left as
 * it is.
 */
#include "game/spawning/SpawnerFactory_SimpleDecor.h"

#include "engine/render/Renderer.h"
#include "game/spawning/Spawner.h"

namespace game {

void SpawnerFactory_SimpleDecor::Dress(Spawner& placed, const SpawnerFactoryArgument& argument) {
  if (engine::Renderer* renderer = placed.Renderer()) SortWithSlope(*renderer, *argument.slope);
}

}  // namespace game
