// What leaving a game scene costs: every object of the timed run, its hills,
// pools, scenery and interface, destroyed at once as a scene switch does,
// once the autopilot has run long enough for the pools to have filled.

#include <benchmark/benchmark.h>

#include "game/common/SceneNames.h"

#include "HeadlessGame.h"

namespace {

constexpr int kFramesBeforeLeaving = 60 * 10;

void TimedRunSceneUnload(benchmark::State& state) {
  std::size_t components = 0;
  std::size_t componentsLeft = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      HeadlessGame game(1, true);
      game.launch(game::SceneNames::TimeRun);
      for (int frame = 0; frame < kFramesBeforeLeaving; ++frame) game.frame();
      components = game.engine.world().findComponents<engine::Component>().size();
      state.ResumeTiming();
      game.engine.world().destroySceneObjects();
      state.PauseTiming();
      componentsLeft = game.engine.world().findComponents<engine::Component>().size();
    }
    state.ResumeTiming();
  }
  state.counters["components_destroyed"] = static_cast<double>(components - componentsLeft);
}
BENCHMARK(TimedRunSceneUnload)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
