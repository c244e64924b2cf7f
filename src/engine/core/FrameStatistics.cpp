/*
 * Counts durations in logarithmic bins, so memory stays fixed, and finds a percentile by walking
 * the counts up to the wanted rank. The exact sum and extremes are kept alongside.
 */
#include "engine/core/FrameStatistics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const double kLogGrowth = std::log(FrameStatistics::kBinGrowth);

}  // namespace

std::size_t FrameStatistics::binOf(double milliseconds) {
  // Bin 0 holds what is shorter than the range, the last bin what is longer.
  if (!(milliseconds >= kShortest)) return 0;
  if (milliseconds >= kLongest) return kNbBins - 1;
  // 1 ms gives 925 steps of 1% above the shortest, hence bin 926. The cap keeps rounding near the
  // upper limit out of the overflow bin.
  const auto inRange = static_cast<std::size_t>(std::log(milliseconds / kShortest) / kLogGrowth);
  return std::min(inRange + 1, kNbBins - 2);
}

double FrameStatistics::middleOf(std::size_t bin) {
  // Bin b spans growth powers b - 1 to b, so its middle is b - 0.5; bin 926 gives about 0.9987 ms.
  return kShortest * std::exp((static_cast<double>(bin) - 0.5) * kLogGrowth);
}

void FrameStatistics::add(double milliseconds) {
  ++m_Bins[binOf(milliseconds)];
  ++m_Count;
  m_Sum += milliseconds;
  m_Shortest = std::min(m_Shortest, milliseconds);
  m_Longest = std::max(m_Longest, milliseconds);
}

double FrameStatistics::mean() const { return m_Count == 0 ? 0 : m_Sum / static_cast<double>(m_Count); }

double FrameStatistics::percentile(double fraction) const {
  if (m_Count == 0) return 0;
  const double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(m_Count));
  // Half of 5 frames is rank 3. A fraction of 0 is raised to rank 1, since rank 0 would stop the
  // walk at bin 0 even when that is empty.
  const std::size_t wanted = rank < 1 ? 1 : static_cast<std::size_t>(rank);
  std::size_t seen = 0;
  std::size_t bin = 0;
  while (seen + m_Bins[bin] < wanted) seen += m_Bins[bin++];
  // Outside the bins' range only the ends are known.
  if (bin == 0) return m_Shortest;
  if (bin == kNbBins - 1) return m_Longest;
  return std::clamp(middleOf(bin), m_Shortest, m_Longest);
}

}  // namespace engine
