#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Durations of the frames of a run, summarised the way the run report gives
// them: mean, median, 99th percentile and worst, in milliseconds.
class FrameStatistics {
 public:
  void add(double milliseconds) { m_Samples.push_back(milliseconds); }
  std::size_t count() const { return m_Samples.size(); }

  double mean() const;
  // The value below which the given fraction of frames lie (nearest rank).
  double percentile(double fraction) const;
  double max() const;

 private:
  std::vector<double> m_Samples;
};

}  // namespace engine
