#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/spawning/ITiltedSpawnerFactory.h"

namespace game {

// Stands a sprite on the slope: rocks, stumps, bushes, one of the sprites
// drawn at random, all in one colour.
class SpawnerFactory_Sprite : public ITiltedSpawnerFactory {
 public:
  struct Definition {
    ISpawnerFactory::Definition Factory;
    AngleLimits Angles;
    std::vector<engine::Sprite> SpawnerSprites;
    engine::Color Color = engine::Color::white();
  };

  explicit SpawnerFactory_Sprite(Definition definition);

 protected:
  void Dress(Spawner& placed, const SpawnerFactoryArgument& argument) override;

 private:
  std::vector<engine::Sprite> m_SpawnerSprites;
  engine::Color m_Color;
};

}  // namespace game
