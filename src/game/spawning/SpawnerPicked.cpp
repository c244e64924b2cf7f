/*
 * A touch starts the effects and sets a flag; after that, updates poll both effects and destroy
 * the object once neither is running.
 */
#include "game/spawning/SpawnerPicked.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/EffectSound.h"

namespace game {

void SpawnerPicked::OnPickedUp(ShuttlePlayerController& /*controller*/) {
  m_bPickedUp = true;
  if (engine::ParticleEmitter* particles = m_ParticleSystem.get()) particles->play();
  if (engine::AudioSource* sound = m_AudioSource.get()) PlayEffectSound(*sound);
}

void SpawnerPicked::onUpdate() {
  if (!m_bPickedUp) return;
  const engine::ParticleEmitter* particles = m_ParticleSystem.get();
  const engine::AudioSource* sound = m_AudioSource.get();
  // A missing emitter or sound counts as over, so with neither the object goes on the first update
  // after the touch.
  const bool bParticlesOver = !particles || !particles->isAlive();
  const bool bSoundOver = !sound || !sound->isPlaying();
  if (bParticlesOver && bSoundOver) gameObject().destroy();
}

}  // namespace game
