#include "game/spawning/SpawnerFactory_Accelerator.h"

#include "engine/core/GameObject.h"
#include "game/spawning/Spawner.h"

namespace game {

bool SpawnerFactory_Accelerator::Spawn(const SpawnerFactoryArgument& argument) {
  const engine::Vector2 foot = argument.keypointA.y <= argument.keypointB.y ? argument.keypointA : argument.keypointB;
  Spawner* boost = GetPoolObjectAs<Spawner>();
  if (!boost) return false;
  // In the slope's own frame, taken as the world's, as the stars are.
  boost->transform().setPosition({foot, 0});
  boost->transform().setRotation(0);
  return true;
}

}  // namespace game
