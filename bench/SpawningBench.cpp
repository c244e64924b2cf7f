#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/scenes/SpawningScenery.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Run.h"

namespace {

// A frame of the timed run's hills under a camera running on at 24 m/s (a
// good run's pace), with or without the timed run's spawning: the stars,
// boosts, clouds, trees, rocks and birds placed, drawn from their pools,
// checked for having left the screen and put back. Without a window nothing
// is drawn; the particles and the birds' wing beats still run.
void BM_TimedRunHillsFrame(benchmark::State& state) {
  const bool bSpawning = state.range(0) != 0;
  engine::Log::setPrintLevel(engine::LogLevel::Error);
  engine::Engine engine(7);
  engine::PhysicsSystem physics(engine);
  engine::World& world = engine.world();
  engine::Camera* camera = nullptr;
  {
    engine::World::CreationBatch batch(world);
    engine::GameObject& view = world.createObject("Camera");
    view.transform().setPosition({0, 8, -100});
    camera = &view.addComponent<engine::Camera>();
    camera->setOrthographicSize(14);
    game::Slope& slope = game::buildMainSlope<game::KG_Run>(world, game::MainSlopeDefinition{});
    if (bSpawning) game::buildMainSlopeSpawning(world, slope, game::SpawnerPoolSizes{}, game::timedRunSpawning());
  }
  constexpr float kMetresPerFrame = 24.0f / 60.0f;
  // Past the first screen, where the pools have filled.
  for (int i = 0; i < 600; ++i) {
    camera->transform().translate({kMetresPerFrame, 0, 0});
    engine.runFrame(1.0 / 60.0);
  }
  for (auto _ : state) {
    camera->transform().translate({kMetresPerFrame, 0, 0});
    engine.runFrame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimedRunHillsFrame)->ArgName("spawning")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
