/*
 * Shows the sprite after the base class leaves the pool and hides it before the base class
 * returns.
 */
#include "game/spawning/Spawner_Cloud.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void Spawner_Cloud::OnMoveFromPool() {
  Spawner::OnMoveFromPool();
  Show(spriteRenderer(), true);
}

void Spawner_Cloud::OnMoveToPool() {
  Show(spriteRenderer(), false);
  Spawner::OnMoveToPool();
}

}  // namespace game
