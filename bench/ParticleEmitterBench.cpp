// What particles cost a frame: ten emitters each keeping about a hundred
// particles alive (a busy scene's dust, sparks and snow), simulated as every
// frame does, and turned into triangles as the render system draws them.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace engine;

constexpr int kEmitters = 10;
constexpr double kFrame = 1.0 / 60.0;

// A hundred particles a second living a second each, spread and falling.
void addEmitters(Engine& engine) {
  for (int i = 0; i < kEmitters; ++i) {
    ParticleEmitterDefinition definition;
    definition.maxParticles = 128;
    definition.rateOverTime = 100;
    definition.startSpeed = {1, 3};
    definition.spreadAngle = 90;
    definition.startSize = {0.1f, 0.4f};
    definition.sizeOverLifetimeEnd = 0;
    definition.colorOverLifetimeEnd = {1, 1, 1, 0};
    definition.gravity = {0, -4};
    definition.randomSeed = static_cast<std::uint64_t>(i + 1);
    GameObject& object = engine.world().createObject("Emitter");
    object.transform().setPosition({static_cast<float>(2 * i - kEmitters), 0, 0});
    object.addComponent<ParticleEmitter>(definition);
  }
}

// The emitters after two seconds: as many particles die as are born.
void warmUp(Engine& engine) {
  for (int frame = 0; frame < 120; ++frame) engine.runFrame(kFrame);
}

void ParticleSimulationFrame(benchmark::State& state) {
  Engine engine;
  addEmitters(engine);
  warmUp(engine);
  for (auto _ : state) engine.runFrame(kFrame);
}
BENCHMARK(ParticleSimulationFrame);

void ParticleGeometryFrame(benchmark::State& state) {
  Engine engine;
  engine.screen() = {1280, 720, 1.0f};
  GameObject& cameraObject = engine.world().createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>().setOrthographicSize(10);
  addEmitters(engine);
  warmUp(engine);
  RenderSystem renderSystem(engine, std::make_unique<NullRenderBackend>());
  NullRenderBackend triangles;
  for (auto _ : state) renderSystem.drawFrame(triangles);
  state.counters["triangles_per_frame"] =
      static_cast<double>(triangles.trianglesReceived()) / static_cast<double>(state.iterations());
}
BENCHMARK(ParticleGeometryFrame);

}  // namespace
