// What a busy frame of the world costs the software renderer (screenshots,
// tools, windows without a graphics card) at 1280x720, 1920x1080 and
// 2560x1440 (the run played at that size): a timed run played by
// the autopilot up to its first territory change, a fever started as the
// change begins and a wolf of the pack sent into view. Drawn as the change
// begins (the whole scenery up: the sky, the moon, the far range, the ridge,
// both background hill lines with their mists, the forest, the snow banks
// and the dust, the pack, then the main hills with their trees and pickups,
// the fever's sparks and burst, the powder trail, and the HUD over them),
// and half-way through its blend of colours, the mountains folded away.
// Time is the frame's wall-clock time; CPU counts every drawing thread, the
// work a frame takes, which other load on a shared machine sways less.
//
// With TUNDREL_SHOWCASE_DIR set, the first run also writes both frames as
// scenery-begins-1280x720.png and scenery-blend-1280x720.png there, to be
// looked at.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "HeadlessGame.h"
#include "WindowSizes.h"
#include "engine/core/Events.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "game/common/SceneNames.h"
#include "game/flow/Game.h"
#include "game/runner/AIWolfTemplate.h"
#include "game/runner/RunEvents.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/scenery/Background.h"
#include "game/view/ScreenBounds.h"

namespace {

constexpr int kFramesPerSecond = 60;
// From the change's start: the fever's burst is out and nothing has folded
// yet; then, with a wolf of the pack to sink first, the blend of colours
// runs from about 2.7 s to 3.7 s.
constexpr int kFramesAsItBegins = kFramesPerSecond / 6;
constexpr int kFramesToMidBlend = 3 * kFramesPerSecond + kFramesPerSecond / 5;

struct BusyWorld {
  HeadlessGame game{1, true};
  engine::RenderSystem render{game.engine, std::make_unique<engine::NullRenderBackend>()};
  engine::SoftwareRenderBackend frame;

  BusyWorld(int framesIntoTheChange, int width, int height) {
    game.engine.screen() = {width, height, 1.0f};
    game.launch(game::SceneNames::TimeRun);
    const game::Background* background = nullptr;
    for (int i = 0; i < 120 * kFramesPerSecond; ++i) {
      game.frame();
      background = game::Background::Instance(game.engine.world());
      if (background && background->IsChanging()) break;
    }
    game::ShuttlePlayerController& player = *game::ShuttlePlayerController::Instance(game.engine.world());
    engine::sendEvent(player.gameObject(), &game::OnFeverStartReceiver::OnFeverStart, *player.Pawn());
    SendWolfOfThePack();
    for (int i = 0; i < framesIntoTheChange; ++i) game.frame();
  }

  void SendWolfOfThePack() {
    engine::World& world = game.engine.world();
    engine::GameObject* wolf = nullptr;
    {
      engine::World::CreationBatch batch(world);
      wolf = &game::MakeAIWolfTemplate()(world);
      wolf->transform().setPosition({game::CurrentScreenBoundsX(world).y, 0, 0});
    }
    engine::sendEvent(*wolf, &game::OnSentOnBackgroundSlopeReceiver::OnSentOnBackgroundSlope,
                      *game::Game::Instance(world)->BackgroundSlope());
  }
};

void drawBusyFrames(benchmark::State& state, int framesIntoTheChange, const char* showcase) {
  const auto width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  BusyWorld world(framesIntoTheChange, width, height);
  if (const char* folder = std::getenv("TUNDREL_SHOWCASE_DIR"); folder && width == 1280) {
    world.render.saveScreenshot(std::string(folder) + "/" + showcase);
  }
  for (auto _ : state) {
    world.render.drawFrame(world.frame);
    benchmark::DoNotOptimize(world.frame.pixel(width / 2, height / 2));
  }
  state.counters["drawn_renderers"] = world.render.lastFrameStatistics().renderersDrawn;
}

void SoftwareFeverAsTheTerritoryChangeBegins(benchmark::State& state) {
  drawBusyFrames(state, kFramesAsItBegins, "scenery-begins-1280x720.png");
}
BENCHMARK(SoftwareFeverAsTheTerritoryChangeBegins)->Apply(AtEveryWindowSize);

void SoftwareFeverMidTerritoryBlend(benchmark::State& state) {
  drawBusyFrames(state, kFramesToMidBlend, "scenery-blend-1280x720.png");
}
BENCHMARK(SoftwareFeverMidTerritoryBlend)->Apply(AtEveryWindowSize);

}  // namespace
