/*
 * Checks FrameStatistics, which sums up frame times without keeping them, against results worked
 * out from the samples themselves. Count, mean and maximum must be exact, while percentiles may be
 * off by half a percent. The other tests cover its fixed size and the cases of no, one and two
 * samples.
 */
#include "engine/core/FrameStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The nearest-rank percentile of the samples themselves.
double exactPercentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  // The rank counts from 1: half of 200000 samples is rank 100000, index 99999. Raising it to at
  // least 1 keeps a fraction of 0 in range; the samples must not be empty.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::max<std::size_t>(rank, 1) - 1];
}

TEST(FrameStatistics, the_mean_and_the_worst_are_exact_and_the_percentiles_within_half_a_percent) {
  std::mt19937 random(7);
  // Mostly quick frames and a long tail, as a run has.
  std::lognormal_distribution<double> frameMs(std::log(0.03), 0.6);
  std::vector<double> samples;
  engine::FrameStatistics statistics;
  double sum = 0;
  for (int i = 0; i < 200000; ++i) {
    const double milliseconds = frameMs(random);
    samples.push_back(milliseconds);
    statistics.add(milliseconds);
    sum += milliseconds;
  }
  EXPECT_EQ(statistics.count(), samples.size());
  EXPECT_DOUBLE_EQ(statistics.mean(), sum / static_cast<double>(samples.size()));
  EXPECT_EQ(statistics.max(), *std::max_element(samples.begin(), samples.end()));
  for (const double fraction : {0.01, 0.5, 0.9, 0.99, 0.999}) {
    SCOPED_TRACE(fraction);
    const double exact = exactPercentile(samples, fraction);
    EXPECT_NEAR(statistics.percentile(fraction), exact, exact * 0.005);
  }
  // The whole fraction must give the exact maximum, with no rounding.
  EXPECT_EQ(statistics.percentile(1), statistics.max());
}

TEST(FrameStatistics, holds_the_same_few_kilobytes_however_many_frames_it_has_seen) {
  static_assert(sizeof(engine::FrameStatistics) < 20 * 1024);
  engine::FrameStatistics statistics;
  for (int i = 0; i < 3000000; ++i) statistics.add(0.02 + (i % 100) * 1e-4);
  EXPECT_EQ(statistics.count(), 3000000u);
  // The times cycle through 0.0200 to 0.0299, so the nearest-rank median is the fiftieth, 0.0249.
  // It lies 0.00005 from the expected value, within the tolerance of about 0.000125.
  EXPECT_NEAR(statistics.percentile(0.5), 0.02495, 0.02495 * 0.005);
}

TEST(FrameStatistics, a_single_frame_or_none_reads_exactly) {
  engine::FrameStatistics none;
  EXPECT_EQ(none.mean(), 0);
  EXPECT_EQ(none.percentile(0.5), 0);
  EXPECT_EQ(none.max(), 0);
  engine::FrameStatistics one;
  one.add(0.0371);
  EXPECT_EQ(one.percentile(0.5), 0.0371) << "never outside the frames seen";
  EXPECT_EQ(one.percentile(0.99), 0.0371);
  engine::FrameStatistics extremes;
  extremes.add(0);
  extremes.add(1e7);
  // With two samples the median's rank is 1, the smaller one, so the huge second sample must not
  // pull it up.
  EXPECT_EQ(extremes.percentile(0.5), 0);
  EXPECT_EQ(extremes.max(), 1e7);
}

}  // namespace
