// What a frame with a page open costs the software renderer (screenshots,
// tools, windows without a graphics card) at 1280x720: ten seconds into a
// timed run, the run's own pause page as the game builds it (the world
// blurred behind the card, its tabs, the goals with their icons, the round
// buttons and the resume pill, the keyboard's focus ring on it).
// PageOverWorldSharp draws the same without the blur, for comparison.
// Time is the frame's wall-clock time; CPU counts every drawing thread, the
// work a frame takes, which other load on a shared machine sways less.
//
// With TUNDREL_SHOWCASE_DIR set, the first run also writes the frame as
// page-1280x720.png and page-1920x1080.png there, and without the blur as
// page-sharp-1280x720.png, to be looked at.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "HeadlessGame.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "game/common/SceneNames.h"
#include "game/ui/UIGame.h"

namespace {

constexpr int kFramesPerSecond = 60;

// Runs the game for a while, a key held down for the first frame of it.
void play(HeadlessGame& game, int frames, engine::Key pressed) {
  game.input.setKeyDown(pressed, true);
  game.frame();
  game.input.setKeyDown(pressed, false);
  for (int i = 1; i < frames; ++i) game.frame();
}

struct PageOverWorld {
  HeadlessGame game{7};
  engine::RenderSystem render{game.engine, std::make_unique<engine::NullRenderBackend>()};
  engine::SoftwareRenderBackend frame;

  PageOverWorld(int width, int height) {
    game.engine.screen() = {width, height, 1.0f};
    game.launch(game::SceneNames::TimeRun);
    // The first touch starts the run; ten seconds of it, then the pause
    // button's page, faded in whole, the focus shown on its resume pill.
    play(game, kFramesPerSecond, engine::Key::Space);
    play(game, 10 * kFramesPerSecond, engine::Key::Space);
    game::UIGame::Instance()->OnClickPause();
    play(game, kFramesPerSecond, engine::Key::Down);
  }
};

void writeShowcase() {
  static bool written = false;
  const char* folder = std::getenv("TUNDREL_SHOWCASE_DIR");
  if (written || !folder) return;
  written = true;
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    PageOverWorld page(width, height);
    page.render.saveScreenshot(std::string(folder) + "/page-" + std::to_string(width) + "x" +
                               std::to_string(height) + ".png");
  }
  PageOverWorld sharp(1280, 720);
  sharp.game.engine.world().findComponent<engine::BlurBehind>()->setOn(false);
  sharp.render.saveScreenshot(std::string(folder) + "/page-sharp-1280x720.png");
}

void drawPageFrames(benchmark::State& state, bool bBlurred) {
  writeShowcase();
  PageOverWorld page(1280, 720);
  if (!bBlurred) page.game.engine.world().findComponent<engine::BlurBehind>()->setOn(false);
  for (auto _ : state) {
    page.render.drawFrame(page.frame);
    benchmark::DoNotOptimize(page.frame.pixel(640, 360));
  }
  state.counters["blurred"] = page.render.lastFrameStatistics().bBlurred ? 1 : 0;
}

void PageOverWorldBlurred(benchmark::State& state) { drawPageFrames(state, true); }
BENCHMARK(PageOverWorldBlurred)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void PageOverWorldSharp(benchmark::State& state) { drawPageFrames(state, false); }
BENCHMARK(PageOverWorldSharp)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
