#pragma once

#include "game/spawning/ITiltedSpawnerFactory.h"

namespace game {

// Stands a spawner on the slope as its template made it (bird flocks are
// placed this way); a drawn one takes the slope's draw layer.
class SpawnerFactory_SimpleDecor : public ITiltedSpawnerFactory {
 public:
  using ITiltedSpawnerFactory::ITiltedSpawnerFactory;

 protected:
  void Dress(Spawner& placed, const SpawnerFactoryArgument& argument) override;
};

}  // namespace game
