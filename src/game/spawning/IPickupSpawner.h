#pragma once

#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace engine {
class Collider2D;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A spawner the player's wolf picks up by running through its trigger, with
// a burst of particles for the moment it is taken: the stars and the boosts.
// Its trigger is live only while it is out of its pool, and it goes back to
// the pool once taken and its burst is over.
class IPickupSpawner : public Spawner {
 public:
  struct Definition {
    Parts Drawn;
    engine::Ref<engine::Collider2D> Collider;                       // the trigger the wolf touches
    engine::Ref<engine::ParticleEmitter> ParticleSystemOnPickedUp;  // the burst when taken
  };

  explicit IPickupSpawner(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void onUpdate() override;
  // Whether the pickup goes back to its pool this frame.
  virtual bool IsDone() const { return bPickedUp() && IsPickupEffectOver(); }

  void PlayPickupParticles();
  void StopPickupParticles();
  // Over once its burst is (at once, without one).
  bool IsPickupEffectOver() const;

 private:
  void EnableCollider(bool bEnabled);

  engine::Ref<engine::Collider2D> m_Collider;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystemOnPickedUp;
};

}  // namespace game
