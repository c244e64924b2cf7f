#include "game/runner/SlopePhysics.h"

#include <algorithm>

#include "engine/physics/EdgeChainCollider2D.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/terrain/Slope.h"
#include "game/terrain/SlopeCurve.h"

namespace game {

SlopePhysics::SlopePhysics(Definition definition)
    : m_SlopeOwner(definition.SlopeOwner), m_EdgeColliders(definition.EdgeColliders) {}

void SlopePhysics::onCreate() { m_ColliderPoints.assign(s_NbSegmentsPhysics + 1, engine::Vector2{}); }

void SlopePhysics::onUpdate() {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world());
  Slope* slope = m_SlopeOwner.get();
  if (!player || !slope || slope->Keypoints().empty()) return;
  const float playerX = player->transform().position().x - slope->transform().position().x;
  if (m_LastPosHandledX >= playerX + kBuildAheadDistance) return;
  const ShuttlePawn* pawn = player->Pawn();
  BuildNextStretch(*slope, pawn ? pawn->Reading().KeypointIndexSlopeMin : 0);
}

void SlopePhysics::BuildNextStretch(Slope& slope, int pawnKeypointIndex) {
  if (pawnKeypointIndex - 1 > m_LastKeypointIndex) {
    // The wolf is past the stretches built (it was just placed): start
    // afresh under it, with nothing behind to join.
    m_LastKeypointIndex = pawnKeypointIndex - 1;
    m_DistanceOnKeypointUsed = 0;
    m_PreviousGhost.reset();
  }
  const float step = m_DistanceKeypoints / s_NbSegmentsPhysics;
  int segment = m_LastKeypointIndex;
  float x = slope.Keypoints()[segment].position.x + m_DistanceOnKeypointUsed;
  for (engine::Vector2& point : m_ColliderPoints) {
    point = {x, HeightAt(slope, x, segment)};
    // Fifty-one points make fifty one-metre edges; after the loop x lies one step beyond the last
    // point.
    x += step;
  }
  // The next stretch starts where this one ends, so its second point lies
  // one step further along the curve.
  int ghostSegment = segment;
  const engine::Vector2 nextGhost{x, HeightAt(slope, x, ghostSegment)};

  const engine::Vector2 end = m_ColliderPoints.back();
  m_LastPosHandledX = end.x;
  m_LastKeypointIndex = segment;
  // Adding this offset back to the keypoint's x gives the same end point, so the next stretch
  // begins exactly there.
  m_DistanceOnKeypointUsed = end.x - slope.Keypoints()[segment].position.x;

  if (engine::EdgeChainCollider2D* collider = m_EdgeColliders[m_IndexEdgeCollider].get()) {
    collider->setChain(m_ColliderPoints, m_PreviousGhost, nextGhost);
    collider->setEnabled(true);
  }
  m_PreviousGhost = m_ColliderPoints[m_ColliderPoints.size() - 2];
  m_IndexEdgeCollider = (m_IndexEdgeCollider + 1) % 2;
}

void SlopePhysics::OnSlopeFrameShifted(float dx) {
  // The chains' objects stay at the slope's origin and their points take the
  // move instead: the numbers in a chain stay those of the frame.
  for (const engine::Ref<engine::EdgeChainCollider2D>& collider : m_EdgeColliders) {
    if (!collider) continue;
    engine::Transform& stretch = collider->transform();
    const engine::Vector3 local = stretch.localPosition();
    stretch.setLocalPosition({local.x - dx, local.y, local.z});
    collider->translateChain({dx, 0});
  }
  m_LastPosHandledX += dx;
  if (m_PreviousGhost) m_PreviousGhost->x += dx;
}

float SlopePhysics::HeightAt(Slope& slope, float x, int& segment) {
  // Short segments are passed over whole between two samples.
  while (slope.ensureKeypoint(segment + 1) && x > slope.Keypoints()[segment + 1].position.x) ++segment;
  const KeypointList& keypoints = slope.Keypoints();
  if (static_cast<std::size_t>(segment + 1) >= keypoints.size()) return keypoints[segment].position.y;
  return GetSlopeHeight(keypoints[segment], keypoints[segment + 1], x);
}

}  // namespace game
