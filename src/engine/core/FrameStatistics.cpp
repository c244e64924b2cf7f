/*
 * Keeps every frame duration and works out each summary from the full list when asked, giving 0
 * when there are no samples.
 */
#include "engine/core/FrameStatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

double FrameStatistics::mean() const {
  if (m_Samples.empty()) return 0;
  return std::accumulate(m_Samples.begin(), m_Samples.end(), 0.0) / static_cast<double>(m_Samples.size());
}

double FrameStatistics::percentile(double fraction) const {
  if (m_Samples.empty()) return 0;
  // A copy, because nth_element reorders what it works on.
  std::vector<double> sorted = m_Samples;
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
  // Ranks count from 1: half of 5 samples is 2.5, rounded up to rank 3, index 2. Fraction 0 gives
  // the smallest.
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
  return sorted[index];
}

double FrameStatistics::max() const {
  return m_Samples.empty() ? 0 : *std::max_element(m_Samples.begin(), m_Samples.end());
}

}  // namespace engine
