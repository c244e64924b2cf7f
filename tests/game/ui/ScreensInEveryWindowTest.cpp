#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/app/ComfortSettings.h"
#include "game/app/GameSettings.h"
#include "game/online/GameAchievementManager.h"
#include "game/support/ScreenScene.h"
#include "game/ui/InterfaceKit.h"
#include "game/ui/UIMenu.h"
#include "support/CaseNames.h"

// Every screen and moment of a run, in each language and each window shape
// the game supports, measured as drawn: each text through the font the game
// lays it out with, against the box it stands in; each card, button and text
// inside the window; and body text large enough to read.
namespace {

using game_test::ScreenScene;

struct Window {
  const char* name;
  int width, height;
};

const Window kWindows[] = {{"w1280x720", 1280, 720},   {"w1920x1080", 1920, 1080}, {"w800x600", 800, 600},
                           {"w600x900", 600, 900},     {"w2560x1080", 2560, 1080}};

// Two goals of the first level done, the third to do, the coaching passed.
constexpr const char* kTwoGoalsDone =
    R"({"Version":3,"Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":0,"bUnlocked":true},)"
    R"({"Achievement":1,"bUnlocked":true},{"Achievement":2,"bUnlocked":false}]},"Tuto":{"bShowInGameTuto":false}})";

// A moment of the game: the scene it is in and how a player gets there.
struct Moment {
  const char* name;
  const char* scene;
  std::function<void(ScreenScene&)> reach;
  const char* record = kTwoGoalsDone;
};

void ShowMenuTab(ScreenScene& scene, int tab) {
  game_test::WaitForMenu(scene);
  scene.game.world().findComponent<game::UIMenu>()->ShowTab(tab, true);
  scene.game.runSeconds(0.6);
}

void Pause(ScreenScene& scene) {
  scene.game.runSeconds(1);
  scene.key(engine::Key::Escape);
  scene.game.runSeconds(0.6);
}

// The end of a run whose last goal was met: the level goes up.
void EndWithLevelUp(ScreenScene& scene, double secondsAfter) {
  scene.mode()->ReadyToStart();
  scene.game.runSeconds(3);
  for (int star = 0; star < 20; ++star) {
    game::GameAchievementManager::Instance(scene.game.world())->Unlock(game::EGameAchievement::Collect20Stars);
  }
  scene.mode()->GameOver();
  scene.game.runSeconds(secondsAfter);
}

const Moment kMoments[] = {
    {"menu_timed_run", game::SceneNames::Menu, [](ScreenScene& s) { ShowMenuTab(s, 0); }},
    {"menu_infinite_run", game::SceneNames::Menu, [](ScreenScene& s) { ShowMenuTab(s, 1); }},
    {"menu_tutorial", game::SceneNames::Menu, [](ScreenScene& s) { ShowMenuTab(s, 2); }},
    {"settings", game::SceneNames::Menu, [](ScreenScene& s) { game_test::OpenSettings(s); }},
    {"comfort", game::SceneNames::Menu,
     [](ScreenScene& s) {
       game_test::OpenSettings(s).OnClickComfort();
       s.game.runSeconds(0.5);
     }},
    {"leaderboard", game::SceneNames::Menu,
     [](ScreenScene& s) {
       game_test::WaitForMenu(s).OpenLeaderboardPage();
       s.game.runSeconds(0.6);
     }},
    {"start_prompt", game::SceneNames::TimeRun, [](ScreenScene& s) { s.game.runSeconds(1); }},
    {"pause_score", game::SceneNames::TimeRun, &Pause},
    {"pause_help", game::SceneNames::TimeRun,
     [](ScreenScene& s) {
       s.game.runSeconds(1);
       s.screens().OnClickHelp();
       s.game.runSeconds(0.6);
     }},
    {"infinite_run_pause", game::SceneNames::InfiniteRun, &Pause},
    {"level_up", game::SceneNames::TimeRun, [](ScreenScene& s) { EndWithLevelUp(s, 2.2); }},
    {"goals_after_level_up", game::SceneNames::TimeRun, [](ScreenScene& s) { EndWithLevelUp(s, 5); }},
    {"score_screen", game::SceneNames::TimeRun,
     [](ScreenScene& s) {
       game_test::ReachTheEndOfARun(s);
       s.screens().OnClickLevelUpNext();
       s.game.runSeconds(1.8);
     }},
    {"tutorial_balloon", game::SceneNames::Tutorial, [](ScreenScene& s) { s.game.runSeconds(1.5); }},
    {"coached_first_run", game::SceneNames::TimeRun, [](ScreenScene& s) { s.game.runSeconds(1.5); },
     game_test::kNewPlayer},
    {"run_texts_at_150_percent", game::SceneNames::TimeRun,
     [](ScreenScene& s) {
       game::ComfortSettings(s.game.engine()).ChooseInterfaceSize(150);
       s.game.runSeconds(1);
     }},
};

struct Case {
  std::string name;
  const Moment* moment;
  const Window* window;
  const char* language;
};

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Moment& moment : kMoments) {
    for (const Window& window : kWindows) {
      for (const char* language : {"en", "fr"}) {
        cases.push_back({std::string(moment.name) + "_" + window.name + "_" + language, &moment, &window, language});
      }
    }
  }
  return cases;
}

struct CaseName {
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const { return info.param.name; }
};

bool Shown(const engine::Graphic& graphic) {
  return graphic.enabled() && graphic.gameObject().activeInHierarchy() &&
         engine::OpacityGroup::effectiveAlpha(graphic.gameObject()) > 0.01f;
}

// How many canvas units one unit of the object's own rectangle shows as:
// every scale above it on the way to its canvas.
float ShownScale(const engine::GameObject& object) {
  const std::array<engine::Vector2, 4> corners = engine::interfaceCornersOf(object);
  const engine::Rect rect = engine::interfaceRectOf(object);
  const float dx = corners[1].x - corners[0].x, dy = corners[1].y - corners[0].y;
  return rect.width > 0 ? std::sqrt(dx * dx + dy * dy) / rect.width : 1;
}

// The lines a layout takes: its distinct baselines.
std::size_t LineCount(const engine::TextLayout& layout) {
  std::vector<float> baselines;
  for (const engine::PlacedTextRun& run : layout.runs) baselines.push_back(run.baselineStart.y);
  for (const engine::PlacedSprite& sprite : layout.sprites) baselines.push_back(sprite.box.y);
  std::sort(baselines.begin(), baselines.end());
  const auto close = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
  return static_cast<std::size_t>(std::unique(baselines.begin(), baselines.end(), close) - baselines.begin());
}

bool UnderObjectNamed(const engine::GameObject& object, const char* name) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (at->name() == name) return true;
  }
  return false;
}

class ScreensInEveryWindow : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const Case& c = GetParam();
    scene = std::make_unique<ScreenScene>(c.moment->scene, c.moment->record);
    scene->game.engine().screen() = {c.window->width, c.window->height, 1.0f};
    ASSERT_TRUE(game::GameSettings(scene->game.engine()).ChooseLanguage(c.language));
    // The score screen shows the last screenshot beside its card: there is one.
    engine::SoftwareRenderBackend lastScreenshot;
    lastScreenshot.beginFrame(160, 90, engine::Color::white());
    lastScreenshot.endFrame();
    std::string failure;
    ASSERT_TRUE(lastScreenshot.savePng((scene->game.dataFolder() / "GameScreenshot.png").string(), failure)) << failure;
    c.moment->reach(*scene);
    scene->game.runFrames(1);
  }

  template <class T>
  std::vector<T*> shown() const {
    std::vector<T*> all;
    std::vector<T*> out;
    for (engine::Canvas* canvas : scene->game.world().findComponents<engine::Canvas>()) {
      canvas->gameObject().collectComponentsInChildren(all);
    }
    for (T* graphic : all) {
      if (Shown(*graphic)) out.push_back(graphic);
    }
    return out;
  }

  // Each text, through the font the game lays it out with, within its box.
  void EveryTextFitsItsBox() const;
  // No word such as "down:" alone on a line of its own.
  void EachLineOfAHelpCaptionStaysWhole() const;
  // Each card, button and text inside the window.
  void EverythingStaysInsideTheWindow() const;
  // Each text inside the card, pill or button it is written on.
  void EveryTextStaysOnItsPicture() const;
  void BodyTextIsAtLeast14PixelsHigh() const;

  std::unique_ptr<ScreenScene> scene;
};

void ScreensInEveryWindow::EveryTextFitsItsBox() const {
  for (const engine::Label* label : shown<engine::Label>()) {
    if (label->text().empty()) continue;
    const engine::Rect box = label->canvasRect();
    const engine::Rect text = label->layout().bounds;
    SCOPED_TRACE(label->gameObject().parent()->name() + ": \"" + label->text() + "\"");
    EXPECT_LE(text.width, box.width + 0.5f);
    EXPECT_LE(text.height, box.height + 0.5f);
    EXPECT_TRUE(label->layout().unknownSprites.empty());
  }
}

void ScreensInEveryWindow::EachLineOfAHelpCaptionStaysWhole() const {
  for (const engine::Label* label : shown<engine::Label>()) {
    if (!UnderObjectNamed(label->gameObject(), "Caption")) continue;
    SCOPED_TRACE(label->text());
    const auto paragraphs = static_cast<std::size_t>(std::count(label->text().begin(), label->text().end(), '\n') + 1);
    EXPECT_EQ(LineCount(label->layout()), paragraphs);
  }
}

// Where a picture shows, or a text's words (its box may be wider), in its canvas.
engine::Rect ShownRect(const engine::Graphic& graphic) {
  const engine::GameObject& object = graphic.gameObject();
  engine::Rect rect = engine::interfaceRectOf(object);
  if (const auto* label = dynamic_cast<const engine::Label*>(&graphic)) {
    const engine::Rect words = label->layout().bounds;
    rect = {rect.x + words.x, rect.y + words.y, words.width, words.height};
  }
  return engine::interfaceToCanvasOf(object).applyToRect(rect);
}

void ScreensInEveryWindow::EverythingStaysInsideTheWindow() const {
  std::vector<const engine::Graphic*> graphics;
  for (const engine::Image* image : shown<engine::Image>()) graphics.push_back(image);
  for (const engine::Label* label : shown<engine::Label>()) {
    if (!label->text().empty()) graphics.push_back(label);
  }
  for (const engine::Graphic* graphic : graphics) {
    const engine::Canvas* canvas = engine::Canvas::of(graphic->gameObject());
    ASSERT_NE(canvas, nullptr);
    // A carousel card beside the one in view waits outside its viewport.
    if (UnderObjectNamed(graphic->gameObject(), "Tabs")) continue;
    const engine::Vector2 size = canvas->size();
    const engine::Rect rect = ShownRect(*graphic);
    SCOPED_TRACE(graphic->gameObject().name() + " under " + graphic->gameObject().parent()->name() + " at " +
                 std::to_string(rect.x) + ", " + std::to_string(rect.y) + " sized " + std::to_string(rect.width) +
                 " x " + std::to_string(rect.height) + " in " + std::to_string(size.x) + " x " + std::to_string(size.y));
    EXPECT_GE(rect.x, -1.0f);
    EXPECT_GE(rect.y, -1.0f);
    EXPECT_LE(rect.xMax(), size.x + 1);
    EXPECT_LE(rect.yMax(), size.y + 1);
  }
}

// The nearest picture the object stands on: an image on it or above it.
const engine::Image* PictureUnder(const engine::GameObject& object) {
  for (const engine::GameObject* at = &object; at; at = at->parent()) {
    if (const auto* image = at->getComponent<engine::Image>(); image && image->enabled()) return image;
  }
  return nullptr;
}

void ScreensInEveryWindow::EveryTextStaysOnItsPicture() const {
  for (const engine::Label* label : shown<engine::Label>()) {
    const engine::Image* picture = PictureUnder(label->gameObject());
    if (label->text().empty() || !picture) continue;
    const engine::Rect words = ShownRect(*label);
    const engine::Rect under = ShownRect(*picture);
    SCOPED_TRACE("\"" + label->text() + "\" on " + picture->gameObject().name());
    EXPECT_GE(words.x, under.x - 0.5f);
    EXPECT_LE(words.xMax(), under.xMax() + 0.5f);
    EXPECT_GE(words.y, under.y - 0.5f);
    EXPECT_LE(words.yMax(), under.yMax() + 0.5f);
  }
}

void ScreensInEveryWindow::BodyTextIsAtLeast14PixelsHigh() const {
  for (const engine::Label* label : shown<engine::Label>()) {
    if (label->text().empty() || label->fontSize() < game::InterfaceLook::kBody) continue;
    const float pixelsPerUnit = engine::Canvas::of(label->gameObject())->scaleFactor() * ShownScale(label->gameObject());
    SCOPED_TRACE(label->text());
    for (const engine::PlacedTextRun& run : label->layout().runs) {
      EXPECT_GE(run.fontSize * pixelsPerUnit, 14.0f);
    }
  }
}

TEST_P(ScreensInEveryWindow, every_text_fits_its_box_reads_whole_and_large_enough_inside_the_window) {
  {
    SCOPED_TRACE("every text fits its box");
    EveryTextFitsItsBox();
  }
  {
    SCOPED_TRACE("each line of a help caption stays whole");
    EachLineOfAHelpCaptionStaysWhole();
  }
  {
    SCOPED_TRACE("everything stays inside the window");
    EverythingStaysInsideTheWindow();
  }
  {
    SCOPED_TRACE("every text stays on its picture");
    EveryTextStaysOnItsPicture();
  }
  {
    SCOPED_TRACE("body text is at least 14 pixels high");
    BodyTextIsAtLeast14PixelsHigh();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, ScreensInEveryWindow, ::testing::ValuesIn(AllCases()), CaseName());

}  // namespace
