#include "game/spawning/SpawnerPicked.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void SpawnerPicked::OnPickedUp(ShuttlePlayerController& /*controller*/) {
  m_bPickedUp = true;
  if (engine::ParticleEmitter* particles = m_ParticleSystem.get()) particles->play();
}

void SpawnerPicked::onUpdate() {
  if (!m_bPickedUp) return;
  const engine::ParticleEmitter* particles = m_ParticleSystem.get();
  if (!particles || !particles->isAlive()) gameObject().destroy();
}

}  // namespace game
