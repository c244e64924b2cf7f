#pragma once

#include "game/spawning/IPickupSpawner.h"

namespace game {

// A star lying in a valley: 3 points when the player's wolf runs through it.
// Its Renderer is the star. Taken, it goes back to its pool as soon as its
// burst or its chime is over, whichever ends first (the chime rings on); a
// chime that never sounded (effects off) ends nothing.
class Spawner_Coin : public IPickupSpawner {
 public:
  static constexpr float kPoints = 3;

  using IPickupSpawner::IPickupSpawner;

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

 protected:
  void OnPickUp(ShuttlePlayerController& controller) override;
  bool IsDone() const override;
};

}  // namespace game
