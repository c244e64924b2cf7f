#pragma once

#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A spawner the player's wolf picks up by running through its trigger, with
// a burst of particles and a sound for the moment it is taken: the stars and
// the boosts. Its trigger is live only while it is out of its pool, and it
// goes back to the pool once taken and its burst and sound are over.
class IPickupSpawner : public Spawner {
 public:
  struct Definition {
    Parts Drawn;
    engine::Ref<engine::Collider2D> Collider;                       // the trigger the wolf touches
    engine::Ref<engine::ParticleEmitter> ParticleSystemOnPickedUp;  // the burst when taken
    engine::Ref<engine::AudioSource> AudioSourceOnPickedUp;         // the sound when taken
  };

  explicit IPickupSpawner(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void onUpdate() override;
  // Whether the pickup goes back to its pool this frame.
  virtual bool IsDone() const { return bPickedUp() && IsPickupEffectOver() && IsPickupSoundOver(); }

  void PlayPickupParticles();
  void StopPickupParticles();
  // Over once its burst is (at once, without one).
  bool IsPickupEffectOver() const;
  // Only while sound effects are on.
  // Plays the pickup sound at this pitch (give or take the mix's spread).
  void PlayPickupSound(float pitch = 1);
  // Whether the last pickup's sound really sounded (not with effects off).
  bool bPickupSoundPlayed() const { return m_bPickupSoundPlayed; }
  void EnablePickupSound(bool bEnabled);
  // Over once its sound is (at once, without one).
  bool IsPickupSoundOver() const;
  bool HasPickupEffect() const;

 private:
  void EnableCollider(bool bEnabled);

  engine::Ref<engine::Collider2D> m_Collider;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystemOnPickedUp;
  engine::Ref<engine::AudioSource> m_AudioSourceOnPickedUp;
  bool m_bPickupSoundPlayed = false;
};

}  // namespace game
