#include "game/spawning/SpawnerFactory_Coin.h"

#include "engine/core/GameObject.h"
#include "game/spawning/Spawner.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"

namespace game {

bool SpawnerFactory_Coin::Spawn(const SpawnerFactoryArgument& argument) {
  if (argument.keypointA.y < argument.keypointB.y) return false;
  Slope& slope = *argument.slope;
  const std::size_t valley = static_cast<std::size_t>(argument.indexKeypoint) + 1;
  // The row reaches onto the segment after the valley: it must exist.
  if (!slope.ensureKeypoint(valley + 1)) return false;
  const KeypointList& keypoints = slope.Keypoints();
  if (keypoints[valley].index == m_LastValleyLined) return false;
  m_LastValleyLined = keypoints[valley].index;

  const float z = transform().position().z + OffsetZ();
  const SlopeKeypoint& a = keypoints[valley - 1];
  const SlopeKeypoint& b = keypoints[valley];
  for (int k = 0; k < kNbStarsBeforeValley; ++k) PlaceStar(a, b, b.position.x - kStarSpacing * k, z);
  const SlopeKeypoint& c = keypoints[valley + 1];
  for (int k = 1; k <= kNbStarsAfterValley; ++k) PlaceStar(b, c, b.position.x + kStarSpacing * k, z);
  return true;
}

void SpawnerFactory_Coin::PlaceStar(const SlopeKeypoint& keypoint0, const SlopeKeypoint& keypoint1, float x, float z) {
  Spawner* star = GetPoolObjectAs<Spawner>();
  if (!star) return;
  // In the slope's own frame, taken as the world's: the main slope stands at
  // the world's origin.
  star->transform().setPosition({x, GetSlopeHeight(keypoint0, keypoint1, x), z});
  star->transform().setRotation(0);
}

}  // namespace game
