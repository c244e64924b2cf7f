// An infinite run played by the autopilot for two hours of game time, as the
// headless launcher plays it: a frame must cost as much at the end as at the
// start, however far the wolf has gone. Counters, in milliseconds of one
// frame's simulation: the mean and 99th percentile of the first and of the
// last ten minutes, and how much the last ten minutes' mean is above the
// first's (in percent); how far the wolf ran and the keypoints the main slope
// holds at the end. The time is that of the whole run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/core/FrameStatistics.h"
#include "game/RunReport.h"
#include "game/common/SceneNames.h"
#include "game/terrain/Slope.h"

#include "HeadlessGame.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kWindowFrames = 10 * kFramesPerMinute;

void BM_InfiniteRunForTwoHours(benchmark::State& state) {
  const int minutes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    HeadlessGame game(1, true);
    game.launch(game::SceneNames::InfiniteRun);
    engine::FrameStatistics first;
    engine::FrameStatistics last;
    const int frames = minutes * kFramesPerMinute;
    for (int frame = 0; frame < frames; ++frame) {
      game.frame();
      const double milliseconds = game.engine.lastSimulationSeconds() * 1000.0;
      if (frame < kWindowFrames) first.add(milliseconds);
      if (frame >= frames - kWindowFrames) last.add(milliseconds);
    }
    const game::RunReport run = game::RunReport::collect(game.engine);
    state.counters["first10_mean_ms"] = first.mean();
    state.counters["first10_p99_ms"] = first.percentile(0.99);
    state.counters["last10_mean_ms"] = last.mean();
    state.counters["last10_p99_ms"] = last.percentile(0.99);
    state.counters["last_over_first_pct"] = (last.mean() / first.mean() - 1) * 100;
    state.counters["distance_m"] = run.distanceMetres.value_or(0);
    const game::Slope* slope = game::Slope::InstanceMainSlope(game.engine.world());
    state.counters["keypoints_kept"] =
        slope ? static_cast<double>(slope->Keypoints().size() - slope->Keypoints().FirstIndex()) : 0;
  }
}
BENCHMARK(BM_InfiniteRunForTwoHours)->Arg(120)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
