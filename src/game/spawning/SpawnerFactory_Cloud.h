#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/spawning/ISpawnerFactory.h"

namespace game {

// Floats a cloud along the cloud line above the point offered, a little
// higher or lower each time, and hangs it on the slope so it moves with it.
class SpawnerFactory_Cloud : public ISpawnerFactory {
 public:
  struct Definition {
    ISpawnerFactory::Definition Factory;
    std::vector<engine::Sprite> SpawnerSprites;  // each cloud shows one, drawn at random
    engine::Color Color = engine::Color::white();
  };

  // How far above or below the cloud line a cloud may float.
  static constexpr float kAltitudeVariation = 2;
  // Clouds stand this deep behind the slope, give or take kDepthVariation.
  static constexpr float kDepth = -10;
  static constexpr float kDepthVariation = 1;

  explicit SpawnerFactory_Cloud(Definition definition);

  bool Spawn(const SpawnerFactoryArgument& argument) override;

 private:
  float CloudAltitude() const;

  std::vector<engine::Sprite> m_SpawnerSprites;
  engine::Color m_Color;
};

}  // namespace game
