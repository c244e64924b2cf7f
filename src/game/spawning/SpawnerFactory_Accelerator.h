#pragma once

#include "game/spawning/ISpawnerFactory.h"

namespace game {

// Puts one boost at the foot of the segment offered: on its lower keypoint.
class SpawnerFactory_Accelerator : public ISpawnerFactory {
 public:
  using ISpawnerFactory::ISpawnerFactory;

  bool Spawn(const SpawnerFactoryArgument& argument) override;
};

}  // namespace game
