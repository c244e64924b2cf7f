#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WindGenerator.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// The correlation of two series of the same length.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
  const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - meanA) * (b[i] - meanB);
    aa += (a[i] - meanA) * (a[i] - meanA);
    bb += (b[i] - meanB) * (b[i] - meanB);
  }
  return ab / std::sqrt(aa * bb);
}

// Two minutes of a drive that wanders as a run's speed does (held for a
// quarter to two seconds, then somewhere else), and the wind's loudness in
// dB over each tenth of a second, against the drive it had then.
TEST(Wind, its_loudness_follows_the_drive_and_the_gusts_only_breathe_around_it) {
  WindGenerator wind;
  Random random(7);
  constexpr int kWindowFrames = AudioClip::kSampleRate / 10;
  std::vector<float> block(static_cast<std::size_t>(kWindowFrames) * 2);
  std::vector<double> drives;
  std::vector<double> levels;
  float drive = 0.5f;
  int windowsLeft = 0;
  for (int window = 0; window < 1200; ++window) {
    if (--windowsLeft <= 0) {
      drive = random.range(0.0f, 1.0f);
      windowsLeft = random.range(3, 20);
    }
    wind.setDrive(drive);
    wind.generate(block.data(), kWindowFrames);
    double sum = 0;
    for (float sample : block) sum += static_cast<double>(sample) * sample;
    levels.push_back(10 * std::log10(sum / static_cast<double>(block.size()) + 1e-12));
    drives.push_back(drive);
  }
  EXPECT_GT(correlation(drives, levels), 0.8);
}

}  // namespace
}  // namespace engine
