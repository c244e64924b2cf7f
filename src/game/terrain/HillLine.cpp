/*
 * Stores a slope's keypoints and answers height queries by finding the pair around x and handing
 * it to the curve functions. Queries that may grow the line go through Ensure, which calls Grow
 * until the index exists. Indices keep counting forgotten keypoints, so callers' cursors stay
 * valid after ForgetBefore and Translate.
 */
#include "game/terrain/HillLine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/terrain/KeypointGenerator.h"
#include "game/terrain/SlopeCurve.h"
#include "game/terrain/TerritoryPlan.h"

namespace game {

void HillLine::Restart(const SlopeKeypoint& first) {
  m_Keypoints.clear();
  if (m_Generator) {
    m_Generator->AddKeypoint(m_Keypoints, first);
  } else {
    m_Keypoints.push_back(first);
  }
}

void HillLine::Grow() {
  if (!m_Generator) return;
  if (m_Plan) m_Plan->BeforeGrowth();
  m_Generator->GenerateKeypoint(m_Keypoints);
}

bool HillLine::Ensure(std::size_t index) {
  while (index >= m_Keypoints.size()) {
    const std::size_t before = m_Keypoints.size();
    if (before > 0) Grow();
    // A step that added nothing would repeat for ever. This happens on an empty line, without a
    // generator, or with one whose GenerateKeypoint does nothing.
    if (m_Keypoints.size() == before) {
      engine::Log::error("A slope cannot grow: it has no keypoint generator");
      return false;
    }
  }
  return true;
}

void HillLine::ForgetBefore(float x) {
  // With keypoints at 0, 30, 60 and 90 and x = 65, first stops at 2, which keeps 60 and 90. The
  // last two always stay, so growth and queries still have a pair.
  std::size_t first = m_Keypoints.FirstIndex();
  while (first + 2 < m_Keypoints.size() && m_Keypoints[first + 1].position.x < x) ++first;
  m_Keypoints.ForgetBefore(first);
}

void HillLine::Translate(float dx) {
  for (SlopeKeypoint& keypoint : m_Keypoints) keypoint.position.x += dx;
}

std::size_t HillLine::FirstPairEnd(int keypointIndexMin) const {
  // A cursor at 0 would read the pair before the first keypoint.
  return std::max({static_cast<std::size_t>(std::max(keypointIndexMin, 1)), m_Keypoints.FirstIndex() + 1});
}

bool HillLine::HeightDirection(float x, int& keypointIndexMin, float& height, engine::Vector2& direction) const {
  std::size_t i = FirstPairEnd(keypointIndexMin);
  while (i < m_Keypoints.size() && x > m_Keypoints[i].position.x) ++i;
  if (i >= m_Keypoints.size()) return false;
  keypointIndexMin = static_cast<int>(i);
  GetSlopeHeightDirection(m_Keypoints[i - 1], m_Keypoints[i], x, height, direction);
  return true;
}

void HillLine::HeightDirectionBaseHeight(float x, int& keypointIndexMin, float& height, engine::Vector2& direction,
                                         float& baseHeight, float& percentSlope) {
  std::size_t i = FirstPairEnd(keypointIndexMin);
  for (;; ++i) {
    if (!Ensure(i)) return;
    if (x <= m_Keypoints[i].position.x) break;
  }
  keypointIndexMin = static_cast<int>(i);
  GetSlopeHeightDirection(m_Keypoints[i - 1], m_Keypoints[i], x, height, direction);
  baseHeight = GetSlopeBaseHeight(m_Keypoints[i - 1], m_Keypoints[i], x, percentSlope);
}

engine::Vector3 HillLine::NextHillUp(float x) {
  // Accepts the first keypoint from x on whose successor is no higher, so the start of a flat also
  // counts as a crest. Ensure runs before the reference is taken, since growth may move the
  // keypoints.
  for (std::size_t i = FirstPairEnd(1); Ensure(i); ++i) {
    const SlopeKeypoint& candidate = m_Keypoints[i - 1];
    if (candidate.position.x >= x && candidate.position.y >= m_Keypoints[i].position.y) {
      return {candidate.position, 0};
    }
  }
  return m_Keypoints.empty() ? engine::Vector3{} : engine::Vector3{m_Keypoints.back().position, 0};
}

}  // namespace game
