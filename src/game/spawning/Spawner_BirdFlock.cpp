/*
 * Lets a flock wait until its x exceeds the screen's bound, then releases its birds one by one and
 * returns to its pool. The bird pool is looked up once, at creation; each trip out of the flock's
 * own pool draws a new count and rearms the release.
 */
#include "game/spawning/Spawner_BirdFlock.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/PoolObject.h"
#include "game/common/PoolObjectBank.h"
#include "game/view/ScreenBounds.h"

namespace game {

void Spawner_BirdFlock::OnCreatedByPool() {
  engine::GameObject* poolObject = world().findObject(kBirdPoolName);
  m_BirdPool = poolObject ? poolObject->getComponent<PoolObjectBank>() : nullptr;
  if (!m_BirdPool)
    engine::Log::error(std::string("[Spawn] a bird flock finds no bird pool named \"") + kBirdPoolName + "\"");
}

void Spawner_BirdFlock::OnMoveFromPool() {
  m_NbBirds = engine().random().range(kNbBirdsMin, kNbBirdsEnd);
  m_bSpawning = false;
  Spawner::OnMoveFromPool();
}

void Spawner_BirdFlock::onUpdate() {
  Spawner::onUpdate();
  if (!enabled() || m_bSpawning) return;
  if (transform().position().x > CurrentScreenBoundsX(world()).y) {
    // Set before the routine starts, so that later updates don't start a second one.
    m_bSpawning = true;
    startRoutine(ReleaseBirds());
  }
}

engine::Routine Spawner_BirdFlock::ReleaseBirds() {
  for (int i = 0; i < m_NbBirds; ++i) {
    ReleaseBird();
    // The last bird is followed by a wait too: five birds take at most about 0.75 seconds in
    // waits.
    co_await engine::WaitForSeconds{engine().random().range(0.0f, kMaxSecondsBetweenBirds)};
  }
  MoveToPool();
}

void Spawner_BirdFlock::ReleaseBird() {
  PoolObjectBank* pool = m_BirdPool.get();
  PoolObject* bird = pool ? pool->GetPoolObject() : nullptr;
  // Without a pool or a bird to hand, this bird is skipped but still counts towards the flock.
  if (!bird) return;
  engine::Transform& flight = bird->transform();
  flight.setPosition(transform().position());
  // Whatever way the flock's hill leans, the birds leave upwards.
  flight.setRotation(engine().random().range(kHeadingMin, kHeadingMax));
}

}  // namespace game
