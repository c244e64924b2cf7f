/*
 * Common part of pooled objects that can be picked up: it keeps the collider on only while the
 * object is out of its pool, and plays the burst and sound of a pickup. Each frame it returns the
 * object to the pool once IsDone holds. The collider, the burst and the sound may each be missing.
 */
#include "game/spawning/IPickupSpawner.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "game/audio/EffectSound.h"
#include "game/audio/GameMusic.h"

namespace game {

IPickupSpawner::IPickupSpawner(Definition definition)
    : Spawner(definition.Drawn),
      m_Collider(definition.Collider),
      m_ParticleSystemOnPickedUp(definition.ParticleSystemOnPickedUp),
      m_AudioSourceOnPickedUp(definition.AudioSourceOnPickedUp) {}

void IPickupSpawner::OnMoveFromPool() {
  Spawner::OnMoveFromPool();
  EnableCollider(true);
}

void IPickupSpawner::OnMoveToPool() {
  EnableCollider(false);
  Spawner::OnMoveToPool();
}

void IPickupSpawner::onUpdate() {
  Spawner::onUpdate();
  // Checked after the base update, so a spawner that is disabled by then is not sent back.
  if (enabled() && IsDone()) MoveToPool();
}

void IPickupSpawner::EnableCollider(bool bEnabled) {
  if (engine::Collider2D* collider = m_Collider.get()) collider->setEnabled(bEnabled);
}

void IPickupSpawner::PlayPickupParticles() {
  if (engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get()) burst->play();
}

void IPickupSpawner::StopPickupParticles() {
  if (engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get()) {
    burst->stop();
    // Stopping comes first, then clearing, so that no particles of this burst are left over.
    burst->clear();
  }
}

bool IPickupSpawner::IsPickupEffectOver() const {
  const engine::ParticleEmitter* burst = m_ParticleSystemOnPickedUp.get();
  // A missing burst counts as over, so waiting for it cannot hold the object back.
  return !burst || !burst->isAlive();
}

void IPickupSpawner::PlayPickupSound(float pitch) {
  engine::AudioSource* sound = m_AudioSourceOnPickedUp.get();
  // Stays false without a source or when PlayEffectSound reports false; each call overwrites the
  // last result.
  m_bPickupSoundPlayed = sound && PlayEffectSound(*sound, pitch);
}

void IPickupSpawner::EnablePickupSound(bool bEnabled) {
  if (engine::AudioSource* sound = m_AudioSourceOnPickedUp.get()) sound->setEnabled(bEnabled);
}

bool IPickupSpawner::IsPickupSoundOver() const {
  const engine::AudioSource* sound = m_AudioSourceOnPickedUp.get();
  return !sound || !sound->isPlaying();
}

bool IPickupSpawner::HasPickupEffect() const { return static_cast<bool>(m_ParticleSystemOnPickedUp); }

}  // namespace game
