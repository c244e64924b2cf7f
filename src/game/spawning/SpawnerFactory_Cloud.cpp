/*
 * Sets a pooled cloud at the offered point's x, but at a height drawn around the cloud line
 * whatever the slope's own height; without a pooled Spawner the point is refused.
 */
#include "game/spawning/SpawnerFactory_Cloud.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/Game.h"
#include "game/spawning/Spawner.h"
#include "game/terrain/Slope.h"

namespace game {

SpawnerFactory_Cloud::SpawnerFactory_Cloud(Definition definition)
    : ISpawnerFactory(definition.Factory),
      m_SpawnerSprites(std::move(definition.SpawnerSprites)),
      m_Color(definition.Color) {}

float SpawnerFactory_Cloud::CloudAltitude() const {
  // Without a Game in the world, a fresh Definition's default altitude is used.
  const Game* game = Game::Instance(world());
  return game ? game->CloudAltitude() : Game::Definition{}.CloudAltitude;
}

bool SpawnerFactory_Cloud::Spawn(const SpawnerFactoryArgument& argument) {
  Spawner* cloud = GetPoolObjectAs<Spawner>();
  if (!cloud) return false;
  engine::Random& random = engine().random();
  const float y = CloudAltitude() + random.range(-kAltitudeVariation, kAltitudeVariation);
  // Around -10, give or take 1, so from -11 to -9; the factory's OffsetZ plays no part.
  const float z = random.range(-kDepthVariation, kDepthVariation) + kDepth;
  cloud->transform().setPosition({argument.position.x, y, z});
  cloud->transform().setRotation(0);
  if (engine::SpriteRenderer* sprite = cloud->spriteRenderer()) {
    // With no sprites to draw from, the cloud keeps the one it has.
    if (const engine::Sprite* drawn = DrawSprite(m_SpawnerSprites)) sprite->setSprite(*drawn);
    sprite->setColor(m_Color);
    SortWithSlope(*sprite, *argument.slope);
  }
  AttachToSlope(cloud->gameObject(), *argument.slope);
  return true;
}

}  // namespace game
