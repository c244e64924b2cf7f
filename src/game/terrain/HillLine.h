#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "game/terrain/KeypointList.h"

namespace game {

class KeypointGenerator;
class TerritoryPlan;

// A slope's keypoints in increasing x, grown one step of its generator at a
// time whenever someone needs terrain further ahead, and the height and
// direction queries along them (x in the slope's own frame). Before each step
// the line's territory plan, when it has one, may start a new territory on
// the last keypoint.
class HillLine {
 public:
  KeypointGenerator* Generator() const { return m_Generator; }
  void Generator(KeypointGenerator* generator) { m_Generator = generator; }
  void Plan(TerritoryPlan* plan) { m_Plan = plan; }

  KeypointList& Keypoints() { return m_Keypoints; }
  const KeypointList& Keypoints() const { return m_Keypoints; }

  // Forgets the keypoints wholly left of x (slope frame): the pair around x
  // and everything after it stay.
  void ForgetBefore(float x);
  // The whole line moves by dx along its own x.
  void Translate(float dx);

  // Starts the line again from one keypoint.
  void Restart(const SlopeKeypoint& first);
  // One step of the generator (and of the plan before it).
  void Grow();
  // Grows until keypoint index exists; false, with an error logged, when the
  // line cannot grow (it has no generator).
  bool Ensure(std::size_t index);

  // The cursor belongs to the caller (start it at 0): it only moves forward,
  // so each query scans only the keypoints passed since the previous one; a
  // cursor on a forgotten keypoint starts at the first one kept. Queries
  // ahead of the first keypoint only.
  // Without growing; false (outputs untouched) when no keypoint reaches x.
  bool HeightDirection(float x, int& keypointIndexMin, float& height, engine::Vector2& direction) const;
  // Grows as needed.
  void HeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height, engine::Vector2& direction,
                                 float& baseHeight, float& percentSlope);
  // The first crest at or after x.
  engine::Vector3 NextHillUp(float x);

 private:
  // Where a query with the cursor begins: on a pair of keypoints still kept.
  std::size_t FirstPairEnd(int keypointIndexMin) const;

  KeypointGenerator* m_Generator = nullptr;
  TerritoryPlan* m_Plan = nullptr;
  KeypointList m_Keypoints;
};

}  // namespace game
