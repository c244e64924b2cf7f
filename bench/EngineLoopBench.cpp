// The headless loop's own overhead: what one frame costs before the game puts
// anything in the world, and with a scene-sized crowd of idle components.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Idle : engine::Component {
  void onUpdate() override { benchmark::DoNotOptimize(this); }
};

void EmptySceneFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.scenes().registerScene("Empty", [](engine::World&) {});
  engine.scenes().loadSceneNow("Empty");
  for (auto _ : state) engine.runFrame(kFrame);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(EmptySceneFrame);

void FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.world().createObject("idle").addComponent<Idle>();
  for (auto _ : state) engine.runFrame(kFrame);
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(FrameWithIdleComponents)->Arg(100)->Arg(1000);

}  // namespace
