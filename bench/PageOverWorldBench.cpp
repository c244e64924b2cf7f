// What a frame with a page open costs the software renderer (screenshots,
// tools, windows without a graphics card) at 1280x720: ten seconds into a
// timed run, the run's own pause page as a player sees it (the world blurred
// behind the card, its tabs, the goals with their icons, the round buttons
// and the resume pill), from the launcher's own input and seed: the frame is
// the launcher's screenshot of the same moment, and the benchmark refuses to
// measure another (any other part of the screens shown, the run not paused).
// PageOverWorldSharp draws the same without the blur, for comparison.
// Time is the frame's wall-clock time; CPU counts every drawing thread, the
// work a frame takes, which other load on a shared machine sways less.
//
// With TUNDREL_SHOWCASE_DIR set, the first run also writes the frame as
// page-1280x720.png and page-1920x1080.png there, and without the blur as
// page-sharp-1280x720.png, to be looked at.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "game/common/SceneNames.h"
#include "game/ui/UIGame.h"
#include "game/ui/pages/UITransition.h"

namespace {

// The player's hand, as the launcher replays it with --input: the first
// touch starts the run a second in, P pauses it ten seconds later, and the
// page has faded in whole when the frame is taken, as
//   tundrel --headless --scene TimeRun --input I --seconds 12.5 --screenshot P --at 12.5
// takes it for a player who has done the tutorials.
constexpr const char* kPausedTenSecondsIn =
    "1 key Space\n"
    "11 key P\n";
constexpr double kShownAt = 12.5;
// The seed of a headless launch that names none.
constexpr std::uint64_t kLaunchersSeed = 1;

engine::InputScript PausedTenSecondsIn() {
  std::string error;
  std::optional<engine::InputScript> script = engine::InputScript::parse(kPausedTenSecondsIn, error);
  if (!script) throw std::logic_error("the page's input does not parse: " + error);
  return *script;
}

// The screens' parts (the pages, the HUD, the goals card) shown right now.
std::vector<std::string> ShownParts(const engine::World& world) {
  std::vector<std::string> shown;
  for (const game::UITransition* part : world.findComponents<game::UITransition>()) {
    if (part->gameObject().activeInHierarchy()) shown.push_back(part->gameObject().name());
  }
  std::sort(shown.begin(), shown.end());
  return shown;
}

struct PageOverWorld {
  HeadlessGame game{kLaunchersSeed};
  engine::RenderSystem render{game.engine, std::make_unique<engine::NullRenderBackend>()};
  engine::SoftwareRenderBackend frame;

  PageOverWorld(int width, int height) {
    game.engine.screen() = {width, height, 1.0f};
    game.launch(game::SceneNames::TimeRun);
    engine::InputScript hand = PausedTenSecondsIn();
    game.play(hand, kShownAt);
  }

  // Why the frame is not the one a player sees ten seconds into a timed run
  // with the pause page open on its score tab; empty when it is.
  std::string notThePlayersPage() {
    const game::UIGame* screens = game::UIGame::Instance(game.engine.world());
    if (!screens || !screens->IsPaused()) return "the timed run is not paused";
    const std::vector<std::string> shown = ShownParts(game.engine.world());
    if (shown != std::vector<std::string>{"PausePage"}) {
      std::string names = shown.empty() ? " none" : "";
      for (const std::string& name : shown) names += " " + name;
      return "the screens' parts shown are" + names + ", not the pause page alone";
    }
    const engine::GameObject* scoreTab = game.engine.world().findObject("TabPanel_Score");
    if (!scoreTab || !scoreTab->activeInHierarchy()) return "the pause page is not on its score tab";
    return {};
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
  if (const std::string fault = page.notThePlayersPage(); !fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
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
