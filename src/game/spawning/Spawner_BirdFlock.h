#pragma once

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace game {

class PoolObjectBank;

// An unseen spot on a hill from which a few birds take off as it comes up
// ahead of the screen. The birds come from the scene's bird pool, the object
// named "PoolBird"; the flock goes back to its own pool once all have flown.
class Spawner_BirdFlock : public Spawner {
 public:
  static constexpr const char* kBirdPoolName = "PoolBird";
  // Birds per flock: from 3 up to, not including, 6.
  static constexpr int kNbBirdsMin = 3;
  static constexpr int kNbBirdsEnd = 6;
  // Headings the birds leave on, in degrees (90: straight up).
  static constexpr float kHeadingMin = 45;
  static constexpr float kHeadingMax = 135;
  // Longest wait between two birds taking off, in seconds of game time.
  static constexpr float kMaxSecondsBetweenBirds = 0.15f;

  using Spawner::Spawner;

  void OnCreatedByPool() override;
  void OnMoveFromPool() override;

  int NbBirds() const { return m_NbBirds; }
  bool bSpawning() const { return m_bSpawning; }

 protected:
  void onUpdate() override;

 private:
  engine::Routine ReleaseBirds();
  void ReleaseBird();

  int m_NbBirds = 0;
  bool m_bSpawning = false;
  engine::Ref<PoolObjectBank> m_BirdPool;
};

}  // namespace game
