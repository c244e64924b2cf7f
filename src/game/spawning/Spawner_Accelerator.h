#pragma once

#include "game/spawning/IPickupSpawner.h"

namespace game {

// A boost at the foot of a slope: the player's wolf that runs through it is
// pushed along the slope. Its SpriteRenderer is the boost. None exists while
// the coached first run is pending.
class Spawner_Accelerator : public IPickupSpawner {
 public:
  // The push along the slope (on the flat stretch the pawn turns it into speed).
  static constexpr float kBoostStrength = 15;

  using IPickupSpawner::IPickupSpawner;

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void OnPickUp(ShuttlePlayerController& controller) override;
  bool IsDone() const override;
};

}  // namespace game
