/*
 * Turns the offered point's normal into an angle, refuses it by steepness, then places, turns,
 * dresses and parents a spawner from the pool.
 */
#include "game/spawning/ITiltedSpawnerFactory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/spawning/Spawner.h"
#include "game/terrain/Slope.h"

namespace game {

ITiltedSpawnerFactory::ITiltedSpawnerFactory(ISpawnerFactory::Definition factory, AngleLimits limits)
    : ISpawnerFactory(factory), m_AngleMin(limits.AngleMin), m_AngleMax(limits.AngleMax) {}

float ITiltedSpawnerFactory::SlopeAngle(engine::Vector2 normalUp) {
  // The arguments are the forward tangent's y and x: a tangent of (1, 1) has the normal (1, -1)
  // and gives 45 degrees.
  return std::atan2(normalUp.x, -normalUp.y) * engine::kRadToDeg;
}

bool ITiltedSpawnerFactory::Spawn(const SpawnerFactoryArgument& argument) {
  const float angle = SlopeAngle(argument.normalUp);
  // Tested before the pool is asked, so a refused point takes no object out.
  if (std::fabs(angle) < m_AngleMin || std::fabs(angle) > m_AngleMax) return false;
  Spawner* placed = GetPoolObjectAs<Spawner>();
  if (!placed) return false;
  const Slope& slope = *argument.slope;
  placed->transform().setPosition({argument.position, slope.transform().position().z + OffsetZ()});
  placed->transform().setRotation(angle);
  Dress(*placed, argument);
  AttachToSlope(placed->gameObject(), slope);
  return true;
}

}  // namespace game
