#pragma once

#include "game/spawning/ISpawnerFactory.h"

namespace game {

class Spawner;

// Decor that stands on the slope, leaning with it: placed on the point
// offered, turned by the slope's angle there, and hung on the slope. Points
// where the slope is steeper than AngleMax, or flatter than AngleMin, are
// refused (with 0 and 90 every point is taken).
class ITiltedSpawnerFactory : public ISpawnerFactory {
 public:
  struct AngleLimits {
    float AngleMin = 0;  // degrees, either way from level
    float AngleMax = 90;
  };

  ITiltedSpawnerFactory(ISpawnerFactory::Definition factory, AngleLimits limits);

  // The slope's angle under a point, in degrees, from the curve's upward
  // normal: 0 on level ground, positive uphill, negative downhill.
  static float SlopeAngle(engine::Vector2 normalUp);

  bool Spawn(const SpawnerFactoryArgument& argument) final;

 protected:
  // The kind's own finish once the object stands in place, before it is
  // hung on the slope.
  virtual void Dress(Spawner& placed, const SpawnerFactoryArgument& argument) = 0;

 private:
  float m_AngleMin;
  float m_AngleMax;
};

}  // namespace game
