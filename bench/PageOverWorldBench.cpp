// What a frame with a page open costs the software renderer (screenshots,
// tools, windows without a graphics card) at 1280x720: ten seconds into a
// timed run, the world blurred behind a pause card that holds every kind of
// widget the screens are made of (a tab strip, switches, icons, round
// buttons, pills, text with inline icons) and the keyboard's focus ring.
// PageOverWorldSharp draws the same without the blur, for comparison.
//
// With TUNDREL_SHOWCASE_DIR set, the first run also writes the frame as
// page-1280x720.png and page-1920x1080.png there, to be looked at.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "HeadlessGame.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabStrip.h"
#include "engine/ui/Toggle.h"
#include "game/common/SceneNames.h"
#include "game/ui/UIBlur.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kSlate{0.169f, 0.227f, 0.290f, 1};
const Color kTerritory{0.25f, 0.62f, 0.86f, 1};

struct PageBuilder {
  engine::World& world;

  GameObject& box(GameObject& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& object = world.createObject(name, &parent);
    object.addComponent<engine::RectTransform>().pinTo(anchor, size, position);
    return object;
  }
  engine::Image& picture(GameObject& object, const char* name, Color tint = Color::white(), float slice = 0) {
    auto& image = object.addComponent<engine::Image>(engine::InterfaceSprites::picture(name));
    image.setColor(tint);
    image.setSliceBorder(slice);
    image.setPreserveAspect(slice == 0);
    return image;
  }
  engine::Label& text(GameObject& parent, const std::string& words, float size, Color colour,
                      engine::FontFace face = engine::FontFace::Body,
                      engine::HorizontalAlignment align = engine::HorizontalAlignment::Center) {
    GameObject& object = world.createObject("Text", &parent);
    object.addComponent<engine::RectTransform>().stretchOverParent();
    auto& label = object.addComponent<engine::Label>(words);
    label.setFontSize(size);
    label.setColor(colour);
    label.setFontFace(face);
    label.setAlignment(align, engine::VerticalAlignment::Middle);
    return label;
  }
  engine::Button& roundButton(GameObject& parent, const char* icon, Vector2 anchor, Vector2 position) {
    GameObject& object = box(parent, icon, anchor, {128, 128}, position);
    auto& disc = picture(object, "ButtonRound");
    GameObject& glyph = box(object, "Glyph", {0.5f, 0.5f}, {76, 76}, {});
    picture(glyph, icon, kSlate).setRaycastTarget(false);
    auto& button = object.addComponent<engine::Button>(&disc);
    button.setCornerRadius(64);
    return button;
  }
  engine::Button& pill(GameObject& parent, const std::string& words, bool bColoured, Vector2 position) {
    GameObject& object = box(parent, "Pill", {0.5f, 0}, {520, 140}, position);
    auto& image = picture(object, bColoured ? "PillColoured" : "PillWhite", bColoured ? kTerritory : Color::white(), 70);
    text(object, words, 56, bColoured ? Color::white() : kSlate, engine::FontFace::Display);
    auto& button = object.addComponent<engine::Button>(&image);
    button.setCornerRadius(60);
    return button;
  }
};

// The pause card, its tabs, its switches and icons, and the buttons under it.
void buildPage(engine::World& world) {
  engine::World::CreationBatch batch(world);
  PageBuilder build{world};
  GameObject& root = world.createObject("Page");
  root.addComponent<engine::Canvas>().setSortingOrder(10);
  root.addComponent<engine::RectTransform>().stretchOverParent();
  root.addComponent<game::UIBlur>();

  GameObject& card = build.box(root, "Card", {0.5f, 0.5f}, {1100 + 48, 700 + 48}, {0, 60});
  build.picture(card, "Card", Color::white(), 60);

  auto& strip = card.addComponent<engine::TabStrip>(engine::TabStrip::Looks{
      .selected = engine::InterfaceSprites::picture("TabSelected"), .idle = engine::InterfaceSprites::picture("TabIdle")});
  const char* tabs[] = {"Score", "Help"};
  for (int i = 0; i < 2; ++i) {
    GameObject& tab = build.box(card, tabs[i], {0.5f, 1}, {320, 100}, {static_cast<float>(i * 340 - 170), 76});
    auto& image = build.picture(tab, "TabIdle", Color::white(), 36);
    build.text(tab, tabs[i], 44, kSlate, engine::FontFace::Display);
    auto& button = tab.addComponent<engine::Button>(&image);
    GameObject& panel = build.box(card, "Panel", {0.5f, 0.5f}, {1000, 620}, {0, -10});
    strip.addTab(tabs[i], button, panel);
    if (i == 1) continue;
    GameObject& title = build.box(panel, "Title", {0.5f, 1}, {1000, 110}, {0, -30});
    build.text(title, "Territory 4", 88, kSlate, engine::FontFace::Display);
    const char* switches[] = {"IconMusic", "IconSpeaker", "IconWind"};
    const char* names[] = {"Music", "Effects", "Ambient"};
    for (int s = 0; s < 3; ++s) {
      const float y = -170 - 110 * static_cast<float>(s);
      GameObject& icon = build.box(panel, switches[s], {0, 1}, {80, 80}, {90, y});
      build.picture(icon, switches[s], kSlate);
      GameObject& name = build.box(panel, names[s], {0, 1}, {320, 80}, {330, y});
      build.text(name, names[s], 40, kSlate, engine::FontFace::Body, engine::HorizontalAlignment::Left);
      GameObject& toggle = build.box(panel, "Toggle", {0, 1}, {160, 94}, {560, y});
      auto& track = build.picture(toggle, "ToggleOff");
      toggle.addComponent<engine::Toggle>(&track, engine::Toggle::Pictures{engine::InterfaceSprites::picture("ToggleOn"),
                                                                         engine::InterfaceSprites::picture("ToggleOff")},
                                          s != 2);
    }
    const char* icons[] = {"IconGlobe", "IconFullscreen", "IconReset", "IconTrophy", "IconWolfHead", "IconStar",
                           "IconStarEmpty"};
    for (int k = 0; k < 7; ++k) {
      GameObject& icon = build.box(panel, icons[k], {1, 1}, {64, 64}, {-40 - 90 * static_cast<float>(k % 3), -180 - 100 * static_cast<float>(k / 3)});
      build.picture(icon, icons[k], kSlate);
    }
    GameObject& line = build.box(panel, "Goals", {0.5f, 0}, {1000, 70}, {0, 40});
    build.text(line,
               "<sprite name=\"UI_Star\"> Do 7 <sprite name=\"IconUp\">  <sprite name=\"UI_StarEmpty\"> 3 "
               "<sprite name=\"IconCloud\"> <sprite name=\"IconSpace\"> <sprite name=\"IconFever\">",
               40, kSlate);
  }

  build.roundButton(root, "IconHome", {0.5f, 0}, {-480, 120});
  build.roundButton(root, "IconRestart", {0.5f, 0}, {-320, 120});
  build.pill(root, "Resume", true, {60, 110}).setDefaultFocus(true);
  build.pill(root, "Menu", false, {560, 110});
  build.roundButton(root, "IconPause", {1, 1}, {-120, -110});
  build.roundButton(root, "IconSettings", {0, 1}, {110, -110});
  build.roundButton(root, "IconHelp", {0, 1}, {260, -110});
  build.roundButton(root, "IconBack", {0, 1}, {410, -110});
  build.roundButton(root, "IconPlay", {1, 1}, {-270, -110}).setInteractable(false);
}

struct PageOverWorld {
  HeadlessGame game{7};
  engine::RenderSystem render{game.engine, std::make_unique<engine::NullRenderBackend>()};
  engine::SoftwareRenderBackend frame;

  PageOverWorld(int width, int height) {
    game.engine.screen() = {width, height, 1.0f};
    game.launch(game::SceneNames::TimeRun);
    for (int i = 0; i < 600; ++i) game.frame();  // ten seconds in: the hills, the wolf, the HUD
    buildPage(game.engine.world());
    game.frame();
    game.input.setKeyDown(engine::Key::Down, true);  // the focus shows on the resume pill
    game.frame();
    game.input.setKeyDown(engine::Key::Down, false);
    for (int i = 0; i < 20; ++i) game.frame();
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
BENCHMARK(PageOverWorldBlurred)->Unit(benchmark::kMillisecond)->UseRealTime();

void PageOverWorldSharp(benchmark::State& state) { drawPageFrames(state, false); }
BENCHMARK(PageOverWorldSharp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
