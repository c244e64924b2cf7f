#include <benchmark/benchmark.h>


#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/terrain/HillChunk.h"
#include "game/terrain/HillChunkTemplate.h"
#include "game/terrain/HillLook.h"
#include "game/terrain/KG_Run.h"
#include "game/terrain/Slope.h"
#include "game/terrain/TerrainTrigger.h"

namespace {

// One generator step of the timed run's busiest territory.
void BM_GenerateKeypoints(benchmark::State& state) {
  engine::Engine engine(7);
  auto& generator = engine.world().createObject("Slope").addComponent<game::KG_Run>();
  generator.SetLevel(10);
  game::KeypointList keypoints{game::SlopeKeypoint({0, 0}, 0, nullptr)};
  for (auto _ : state) {
    generator.GenerateKeypoint(keypoints);
    // What lies behind goes, as the slope forgets what lies behind the screen.
    if (keypoints.size() > (1 << 15)) keypoints.ForgetBefore(keypoints.size() - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateKeypoints);

// One 100 m chunk of the main slope: the keypoints it needs generated and
// read, then its five build stages (set-up, sampling, body, top strip,
// shade), with the scenes' materials. The argument is the slice width in
// centimetres: 125 by default, 25 in the scenes.
void BM_BuildHillChunk(benchmark::State& state) {
  engine::Log::setPrintLevel(engine::LogLevel::Error);
  engine::Engine engine(7);
  engine::World& world = engine.world();
  game::Slope::Definition definition;
  definition.Params = game::MakeHillSlopeParams({});
  definition.NbSlicePerMeter = static_cast<float>(state.range(0)) / 100.0f;
  definition.HillChunkPrefab = game::MakeHillChunkTemplate();
  definition.ChangeLevelTriggerPrefab = game::MakeTerrainTriggerTemplate({.Kind = game::eTerrainTriggerKind::ChangeLevel});
  definition.ChangeBoundsTriggerPrefab =
      game::MakeTerrainTriggerTemplate({.Kind = game::eTerrainTriggerKind::ChangeBounds});
  game::Slope* slope = nullptr;
  {
    engine::World::CreationBatch batch(world);
    engine::GameObject& object = world.createObject("MainSlope");
    object.addComponent<game::KG_Run>();
    slope = &object.addComponent<game::Slope>(definition);
  }
  engine.runFrame(1.0 / 60.0);  // the slope starts: first territory and first chunks
  game::HillChunk& chunk =
      *game::MakeHillChunkTemplate()(world, slope->gameObject()).getComponent<game::HillChunk>();
  chunk.SlopeOwner(slope);
  chunk.SetDistanceChunk(static_cast<float>(slope->DistanceChunk()));

  for (auto _ : state) {
    slope->ReadKeypoints(chunk, static_cast<float>(slope->DistanceChunk()));
    for (int stage = 0; stage < game::HillChunk::kNbBuildStages; ++stage) chunk.RunBuildStage(stage);
    benchmark::DoNotOptimize(chunk.Arrays().m_Vertices.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildHillChunk)->Arg(125)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
