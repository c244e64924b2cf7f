#pragma once

#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace engine {
class Collider2D;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A boost at the foot of a slope: the player's wolf that runs through it is
// pushed along the slope. None exists while the coached first run is pending.
class Spawner_Accelerator : public Spawner {
 public:
  struct Definition {
    Parts Drawn;  // the boost is its SpriteRenderer
    engine::Ref<engine::Collider2D> Collider;
    engine::Ref<engine::ParticleEmitter> ParticleSystemOnPickedUp;
  };

  // The push along the slope (on the flat stretch the pawn turns it into speed).
  static constexpr float kBoostStrength = 15;

  explicit Spawner_Accelerator(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void OnPickUp(ShuttlePlayerController& controller) override;
  void onUpdate() override;

 private:
  static bool IsInGameTutoPending();

  engine::Ref<engine::Collider2D> m_Collider;
  engine::Ref<engine::ParticleEmitter> m_ParticleSystemOnPickedUp;
};

}  // namespace game
