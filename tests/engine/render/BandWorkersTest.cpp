/*
 * Checks that a job divided into numbered bands has each band done once, both with helper threads
 * and by the caller alone.
 */
#include "engine/render/internal/BandWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(BandWorkers, every_band_of_every_job_is_done_exactly_once) {
  engine::BandWorkers workers(3);
  // The calling thread works too: three helpers and the caller make four.
  EXPECT_EQ(workers.threadCount(), 4);
  for (int job = 0; job < 20; ++job) {
    // Atomic because bands may run on several threads at once. The job grows from 37 to 56 bands,
    // so the division among threads varies.
    std::vector<std::atomic<int>> done(37 + job);
    workers.run(static_cast<int>(done.size()), [&](int band) { ++done[band]; });
    for (std::size_t band = 0; band < done.size(); ++band) ASSERT_EQ(done[band].load(), 1) << job << " " << band;
  }
}

TEST(BandWorkers, without_helpers_the_caller_does_every_band) {
  engine::BandWorkers workers(0);
  // A plain int will do, as without helpers the lambda runs on the calling thread only.
  int done = 0;
  workers.run(5, [&](int) { ++done; });
  EXPECT_EQ(done, 5);
}

}  // namespace
