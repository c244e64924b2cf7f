#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/common/UpdateOrder.h"
#include "game/terrain/SlopeEvents.h"

namespace engine {
class EdgeChainCollider2D;
}

namespace game {

class Slope;

// Gives the main slope something to collide with where the player's wolf
// runs: the curve sampled every metre over a 50 m stretch, as a chain of
// edges. Two chains take turns: when the wolf comes within 30 m of the end of
// the stretch built last, the next stretch goes into the other chain, so the
// one under the wolf is never rewritten while the wolf is on it. Each stretch
// names its neighbours' points beyond its ends (ghost points), so a body
// sliding from one stretch onto the next meets no corner at the seam.
class SlopePhysics : public engine::Component, public OnSlopeFrameShiftedReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Scrolling); }

  struct Definition {
    engine::Ref<Slope> SlopeOwner;
    // The two chains used in turn, lying in the slope's frame.
    std::array<engine::Ref<engine::EdgeChainCollider2D>, 2> EdgeColliders;
  };

  // Samples a metre apart over a stretch.
  static constexpr int s_NbSegmentsPhysics = 50;
  // The next stretch is built when the wolf comes this close to the end of the last.
  static constexpr float kBuildAheadDistance = 30;

  explicit SlopePhysics(Definition definition);

  // The x (slope frame) where the last stretch built ends.
  float LastPosHandledX() const { return m_LastPosHandledX; }
  // The chain that receives the next stretch: 0 or 1.
  int IndexEdgeCollider() const { return m_IndexEdgeCollider; }

  // The stretches built move with the slope's frame.
  void OnSlopeFrameShifted(float dx) override;

 protected:
  void onCreate() override;
  void onUpdate() override;

 private:
  void BuildNextStretch(Slope& slope, int pawnKeypointIndex);
  // The curve's height at x, moving the segment index forward until the
  // segment holds x; the slope grows when x lies past its last keypoint.
  static float HeightAt(Slope& slope, float x, int& segment);

  engine::Ref<Slope> m_SlopeOwner;
  std::array<engine::Ref<engine::EdgeChainCollider2D>, 2> m_EdgeColliders;
  float m_DistanceKeypoints = s_NbSegmentsPhysics;  // length of a stretch, metres
  std::vector<engine::Vector2> m_ColliderPoints;
  // Where the next stretch starts: this far past this keypoint.
  int m_LastKeypointIndex = 0;
  float m_DistanceOnKeypointUsed = 0;
  int m_IndexEdgeCollider = 0;
  float m_LastPosHandledX = 0;
  // The last stretch's last-but-one point: the ghost before the next stretch.
  std::optional<engine::Vector2> m_PreviousGhost;
};

}  // namespace game
