// What a frame of hills costs the software renderer (screenshots, tools, and
// windows without a graphics card): six layers of hill bodies shaded by vertex
// colours, the main hill's textured top strip along its surface, and the
// sky behind, at 1280x720, 1920x1080 and 2560x1440, drawn through the render
// system as the game draws.
//
// SoftwareHillFrame cuts the hills at the game's slice width (1.25 m, 22
// pixels at this zoom), so a fifth of each layer is in view, as in a game
// frame. SoftwareHillFrameAllTrianglesInView squeezes each layer's 1200
// triangles into the view (slices two pixels wide): the worst case for the
// rasteriser's per-row work, far beyond what the game's zoom shows.
// WindowStretchedFromHalf is what a window without a graphics card pays to
// show a frame drawn at half its size (its smallest draw scale) stretched
// over it, at 1920x1080 and 2560x1440.
// Time is the frame's wall-clock time; CPU counts every drawing thread, the
// work a frame takes, which other load on a shared machine sways less.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "WindowSizes.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/SoftwareRenderBackend.h"

namespace {

using namespace engine;

constexpr int kLayers = 6;
constexpr int kSegmentsPerLayer = 600;  // 1200 triangles
constexpr float kCameraHalfHeight = 20.0f;
constexpr float kBodyDepth = 70.0f;
constexpr float kTopStripHeight = 1.0f;

float hillHeight(float x, int layer) {
  return 4.0f * static_cast<float>(layer) - 14.0f + 5.0f * std::sin(0.11f * x + 1.7f * static_cast<float>(layer)) +
         2.0f * std::cos(0.037f * x);
}

// A strip of segments along a hill: even vertices on the upper edge, odd ones
// on the lower edge, as the hill chunks lay them out.
void buildStrip(Mesh& mesh, float left, float sliceWidth, int layer, float depth, bool withTexture) {
  mesh.setVertexCount(2 * kSegmentsPerLayer + 2);
  for (int i = 0; i <= kSegmentsPerLayer; ++i) {
    const float x = left + sliceWidth * static_cast<float>(i);
    const float y = hillHeight(x, layer);
    mesh.mutablePositions()[2 * i] = {x, y};
    mesh.mutablePositions()[2 * i + 1] = {x, y - depth};
    mesh.mutableColors()[2 * i] = Color::white();
    mesh.mutableColors()[2 * i + 1] = withTexture ? Color::white() : Color{0.25f, 0.25f, 0.25f};
    mesh.mutableUVs()[2 * i] = {x / 12.8f, 0.0f};
    mesh.mutableUVs()[2 * i + 1] = {x / 12.8f, 1.0f};
  }
  std::vector<int>& triangles = mesh.mutableTriangles();
  triangles.clear();
  for (int segment = 0; segment < kSegmentsPerLayer; ++segment) {
    const int k = 2 * segment + 2;
    triangles.insert(triangles.end(), {k, k - 1, k - 2, k, k + 1, k - 1});
  }
  mesh.recalculateBounds();
}

std::shared_ptr<Texture> snowTexture() {
  std::vector<Rgba8> pixels(64 * 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) {
      const auto shade = static_cast<std::uint8_t>(220 + (x * 7 + y * 3) % 35);
      pixels[y * 64 + x] = {shade, shade, 255, static_cast<std::uint8_t>(y < 12 ? 255 : 255 - (y - 11) * 50)};
    }
  }
  std::shared_ptr<Texture> texture = Texture::create(64, 16, std::move(pixels));
  texture->setWrapU(TextureWrap::Repeat);
  return texture;
}

struct HillFrame {
  Engine engine;
  RenderSystem renderSystem{engine, std::make_unique<SoftwareRenderBackend>()};

  HillFrame(float sliceWidth, int width, int height) {
    engine.screen() = {width, height, 1.0f};
    GameObject& cameraObject = engine.world().createObject("Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<Camera>().setOrthographicSize(kCameraHalfHeight);
    const float left = -0.5f * sliceWidth * kSegmentsPerLayer;
    for (int layer = 0; layer < kLayers; ++layer) {
      auto& hill = engine.world().createObject("Hill").addComponent<MeshRenderer>();
      hill.setSharedMaterial(std::make_shared<Material>(Color{0.3f + 0.1f * layer, 0.5f, 0.9f - 0.1f * layer}));
      hill.setSortingOrder(layer);
      buildStrip(hill.mesh(), left, sliceWidth, layer, kBodyDepth, false);
    }
    auto& strip = engine.world().createObject("TopStrip").addComponent<MeshRenderer>();
    auto stripMaterial = std::make_shared<Material>();
    stripMaterial->setMainTexture(snowTexture());
    strip.setSharedMaterial(stripMaterial);
    strip.setSortingOrder(kLayers);
    buildStrip(strip.mesh(), left, sliceWidth, kLayers - 1, kTopStripHeight, true);
  }
};

void drawFrames(benchmark::State& state, float sliceWidth) {
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  HillFrame frame(sliceWidth, width, height);
  auto& backend = static_cast<SoftwareRenderBackend&>(frame.renderSystem.backend());
  for (auto _ : state) {
    frame.renderSystem.drawFrame(backend);
    benchmark::DoNotOptimize(backend.pixel(width / 2, height - 20));
  }
  state.counters["drawn_renderers"] = frame.renderSystem.lastFrameStatistics().renderersDrawn;
}

void SoftwareHillFrame(benchmark::State& state) { drawFrames(state, 1.25f); }
BENCHMARK(SoftwareHillFrame)->Apply(AtEveryWindowSize);

void SoftwareHillFrameAllTrianglesInView(benchmark::State& state) {
  // The view is 71 m wide: 600 slices over 75 m.
  drawFrames(state, 0.125f);
}
BENCHMARK(SoftwareHillFrameAllTrianglesInView)->Apply(AtEveryWindowSize);

void WindowStretchedFromHalf(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  // What is drawn does not change the stretch's work: a shaded quad will do.
  SoftwareRasterizer frame;
  frame.resize(width / 2, height / 2);
  const auto w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
  const std::vector<RenderVertex> corners = {
      {{0, 0}, {0.2f, 0.5f, 0.9f, 1}, {}}, {{w, 0}, {0.9f, 0.5f, 0.2f, 1}, {}},
      {{w, h}, {0.1f, 0.8f, 0.3f, 1}, {}}, {{0, h}, {0.7f, 0.1f, 0.6f, 1}, {}}};
  frame.drawTriangles({corners, kQuadTriangles});
  frame.finish();
  std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height);
  for (auto _ : state) {
    frame.copyScaledTo(window.data(), width, height, width);
    benchmark::DoNotOptimize(window[window.size() / 2]);
  }
}
BENCHMARK(WindowStretchedFromHalf)
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
