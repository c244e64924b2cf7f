#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace engine {

// Durations of the frames of a run, summarised the way the run report gives
// them: mean, median, 99th percentile and worst, in milliseconds. However
// long the run, it holds the same few kilobytes: the mean and the worst are
// exact, and the percentiles come from a histogram whose bins each span 1%,
// so a percentile is within half a percent of the exact one (nearest rank)
// for frames from 0.1 microsecond to 100 seconds, and never outside the
// shortest and longest frame seen.
class FrameStatistics {
 public:
  // The bins' range, in milliseconds, and how much each is wider than the last.
  static constexpr double kShortest = 1e-4;
  static constexpr double kLongest = 1e5;
  static constexpr double kBinGrowth = 1.01;

  void add(double milliseconds);
  std::size_t count() const { return m_Count; }

  double mean() const;
  // The value below which the given fraction of frames lie (nearest rank).
  double percentile(double fraction) const;
  double max() const { return m_Count == 0 ? 0 : m_Longest; }

 private:
  // ln(kLongest / kShortest) / ln(kBinGrowth), and one bin each side for
  // what falls outside.
  static constexpr std::size_t kNbBins = 2085;

  static std::size_t binOf(double milliseconds);
  // The middle of a bin, on the log scale.
  static double middleOf(std::size_t bin);

  std::array<std::size_t, kNbBins> m_Bins{};
  std::size_t m_Count = 0;
  double m_Sum = 0;
  double m_Shortest = std::numeric_limits<double>::infinity();
  double m_Longest = -std::numeric_limits<double>::infinity();
};

}  // namespace engine
