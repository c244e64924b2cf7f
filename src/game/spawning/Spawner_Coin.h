#pragma once

#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace engine {
class Collider2D;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A star lying in a valley: 3 points when the player's wolf runs through it.
class Spawner_Coin : public Spawner {
 public:
  struct Definition {
    Parts Drawn;                                                    // the star is its Renderer
    engine::Ref<engine::Collider2D> Collider;                       // the trigger the wolf touches
    engine::Ref<engine::ParticleEmitter> ParticleSystemOnPickedUp;  // the burst when taken
  };

  static constexpr float kPoints = 3;

  explicit Spawner_Coin(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void OnPickUp(ShuttlePlayerController& controller) override;
  // Back to the pool as soon as the burst is over.
  void onUpdate() override;

 private:
  engine::Ref<engine::Collider2D> m_Collider;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystemOnPickedUp;
};

}  // namespace game
