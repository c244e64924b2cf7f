/*
 * Common tools for the factories: random gaps and sprites come from the engine's generator,
 * objects from the definition's pool, and placed things take their slope's draw order and parent.
 */
#include "game/spawning/ISpawnerFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/common/PoolObject.h"
#include "game/common/PoolObjectBank.h"
#include "game/terrain/Slope.h"

namespace game {

ISpawnerFactory::ISpawnerFactory(Definition definition) : m_Definition(std::move(definition)) {}

float ISpawnerFactory::GetDistanceAfterSpawn() {
  return engine().random().range(m_Definition.DistanceAfterSpawnMin, m_Definition.DistanceAfterSpawnMax);
}

PoolObject* ISpawnerFactory::GetPoolObject() {
  if (PoolObjectBank* bank = m_Definition.PoolObjectBank.get()) return bank->GetPoolObject();
  // A walk may ask again at every step, so the flag keeps the error to one per factory.
  if (!m_bMissingPoolReported) {
    engine::Log::error("[Spawn] a spawner factory on \"" + gameObject().name() + "\" has no pool to draw from");
    m_bMissingPoolReported = true;
  }
  return nullptr;
}

const engine::Sprite* ISpawnerFactory::DrawSprite(const std::vector<engine::Sprite>& sprites) {
  if (sprites.empty()) return nullptr;
  return &engine().random().pick(sprites);
}

void ISpawnerFactory::SortWithSlope(engine::Renderer& renderer, const Slope& slope) const {
  // The slope's order must be set first. Added to whatever a reused renderer still held, the
  // offset would pile up with each placing.
  slope.SetSortingOrder(renderer);
  renderer.setSortingOrder(renderer.sortingOrder() + m_Definition.SortingOrderOffset);
}

void ISpawnerFactory::AttachToSlope(engine::GameObject& placed, const Slope& slope) {
  placed.setParent(&slope.gameObject(), true);
}

}  // namespace game
