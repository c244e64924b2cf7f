#pragma once

#include "game/spawning/Spawner.h"

namespace game {

// A plain sprite that comes and goes with its pool: the clouds along the
// cloud line, and the sprite decor standing on the hills.
class Spawner_Cloud : public Spawner {
 public:
  using Spawner::Spawner;

  void OnMoveFromPool() override;
  void OnMoveToPool() override;
};

}  // namespace game
