/*
 * Dresses a placed spawner as decor: a sprite drawn from the factory's list, one colour, then
 * sorting with the slope.
 */
#include "game/spawning/SpawnerFactory_Sprite.h"

#include "engine/render/SpriteRenderer.h"
#include "game/spawning/Spawner.h"

namespace game {

SpawnerFactory_Sprite::SpawnerFactory_Sprite(Definition definition)
    : ITiltedSpawnerFactory(definition.Factory, definition.Angles),
      m_SpawnerSprites(std::move(definition.SpawnerSprites)),
      m_Color(definition.Color) {}

void SpawnerFactory_Sprite::Dress(Spawner& placed, const SpawnerFactoryArgument& argument) {
  engine::SpriteRenderer* sprite = placed.spriteRenderer();
  if (!sprite) return;
  // With nothing drawn, the renderer keeps the picture it had, but is still coloured and sorted.
  if (const engine::Sprite* drawn = DrawSprite(m_SpawnerSprites)) sprite->setSprite(*drawn);
  sprite->setColor(m_Color);
  SortWithSlope(*sprite, *argument.slope);
}

}  // namespace game
