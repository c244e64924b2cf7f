#pragma once

#include "game/spawning/ISpawnerFactory.h"

namespace game {

struct SlopeKeypoint;

// Lines the bottom of a valley with a row of five stars, 3 metres apart,
// centred on the keypoint that ends a descending (or level) segment, lying on
// the ground. Rising segments are refused, and so is a valley already lined:
// a manager that steps on along a long descent would otherwise lay a second
// row over the first.
class SpawnerFactory_Coin : public ISpawnerFactory {
 public:
  static constexpr int kNbStarsBeforeValley = 3;  // the valley's own star among them
  static constexpr int kNbStarsAfterValley = 2;
  static constexpr float kStarSpacing = 3;

  using ISpawnerFactory::ISpawnerFactory;

  bool Spawn(const SpawnerFactoryArgument& argument) override;

 private:
  // One star on the curve from keypoint0 to keypoint1, at x.
  void PlaceStar(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x, float z);

  // The running number of the last valley lined.
  int m_LastValleyLined = -1;
};

}  // namespace game
