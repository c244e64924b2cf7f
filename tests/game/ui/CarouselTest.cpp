#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIMenu.h"
#include "game/ui/UIMenuSliderElement.h"
#include "game/ui/UIMenuSwipeDetection.h"
#include "game/ui/UISwipeDetection.h"
#include "game/common/SceneNames.h"
#include "game/support/ScreenScene.h"

namespace {

using game::UIMenu;

TEST(CarouselMaths, the_tab_in_view_widens_and_the_bar_is_always_filled_at_rest) {
  constexpr float kBar = 900;
  for (float position : {0.0f, 1.0f, 2.0f}) {
    float total = 0;
    for (int tab = 0; tab < 3; ++tab) total += UIMenu::SliderSizeForTab(kBar, 3, position, tab);
    EXPECT_NEAR(total, kBar, 1e-3f) << "at " << position;
  }
  EXPECT_FLOAT_EQ(UIMenu::SliderSizeForTab(kBar, 3, 1, 1), 360);  // 300 and a fifth more
  EXPECT_FLOAT_EQ(UIMenu::SliderSizeForTab(kBar, 3, 1, 0), 270);  // the others share what it took
  EXPECT_FLOAT_EQ(UIMenu::SliderSizeForTab(kBar, 3, 0.5f, 0), 315);  // halfway between wide and narrow
}

TEST(CarouselMaths, a_drag_settles_on_the_nearest_tab_and_exactly_halfway_stays_below) {
  struct Case {
    const char* name;
    float position;
    int expected;
  };
  const Case cases[] = {{"resting", 1, 1},           {"just past a tab", 1.2f, 1}, {"exactly halfway", 1.5f, 1},
                        {"over halfway", 1.51f, 2},  {"at the last tab", 2, 2},    {"first tab", 0.49f, 0}};
  for (const Case& c : cases) EXPECT_EQ(UIMenu::SnapIndex(c.position, 3), c.expected) << c.name;
}

TEST(CarouselMaths, an_animated_change_takes_its_time_per_tab_within_its_bounds) {
  const UIMenu menu;
  EXPECT_FLOAT_EQ(menu.TransitionSeconds(1), 0.4f);
  EXPECT_FLOAT_EQ(menu.TransitionSeconds(0.2f), 0.3f);  // never quicker than the minimum
  EXPECT_FLOAT_EQ(menu.TransitionSeconds(-2), 0.6f);    // nor slower than the maximum
}

// A carousel of a few tabs on a canvas, with the tween system.
class Carousel : public ::testing::Test {
 protected:
  // The tabs fill the canvas, or a window of the given width in its middle.
  void build(int tabs, UIMenu::Definition definition = {}, float windowWidth = 0) {
    engine::World& world = engine.world();
    engine::World::CreationBatch batch(world);
    engine::GameObject& root = world.createObject("Canvas");
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::RectTransform>().stretchOverParent();
    engine::GameObject& window = world.createObject("Window", &root);
    auto& windowRect = window.addComponent<engine::RectTransform>();
    if (windowWidth > 0) {
      windowRect.pinTo({0.5f, 0.5f}, {windowWidth, 500});
    } else {
      windowRect.stretchOverParent();
    }
    engine::GameObject& tabsObject = world.createObject("Tabs", &window);
    tabsObject.addComponent<engine::RectTransform>().stretchOverParent();
    for (int i = 0; i < tabs; ++i) {
      engine::GameObject& tab = world.createObject("Tab", &tabsObject);
      tab.addComponent<engine::RectTransform>().stretchOverParent();
      game::UIMenuTab::Definition look;
      look.SliderColor = kTabColours[i % 3];
      tab.addComponent<game::UIMenuTab>(std::move(look));
    }
    if (definition.SliderElement) {
      engine::GameObject& bar = world.createObject("SliderBar", &root);
      bar.addComponent<engine::RectTransform>().stretchOverParent();
      definition.SliderContainer = bar.getComponent<engine::RectTransform>();
    }
    definition.TabContainer = tabsObject.getComponent<engine::RectTransform>();
    menu = &root.addComponent<UIMenu>(std::move(definition));
    swipe = &root.addComponent<game::UIMenuSwipeDetection>();
    container = tabsObject.getComponent<engine::RectTransform>();
  }
  void frame() { engine.runFrame(kStep); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kStep + 0.5f); ++i) frame();
  }
  // A drag across the screen from x0 to x1 over some frames, then a release.
  void drag(float x0, float x1, int frames) {
    for (int i = 0; i <= frames; ++i) {
      swipe->Step(true, {x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(frames), 300}, kStep, kWidth);
    }
  }
  void release() { swipe->Step(false, {}, kStep, kWidth); }
  // Coasts until the carousel rests or a few seconds pass.
  void coast() {
    for (int i = 0; i < 300 && swipe->MovementType() != game::UIMenuSwipeDetection::EMovementType::Idle; ++i) {
      release();
    }
    seconds(1);
  }

  static constexpr engine::Color kTabColours[] = {{1, 0.5f, 0, 1}, {0, 0.6f, 1, 1}, {0.3f, 0.8f, 0.3f, 1}};
  static constexpr float kStep = 1.0f / 60;
  static constexpr float kWidth = 1000;
  engine::Engine engine;
  engine::TweenSystem tweens{engine};
  UIMenu* menu = nullptr;
  game::UIMenuSwipeDetection* swipe = nullptr;
  engine::RectTransform* container = nullptr;
};

TEST_F(Carousel, the_container_moves_so_that_the_tab_in_view_fills_the_screen) {
  build(3);
  frame();
  EXPECT_EQ(menu->TabIndex(), 0);
  menu->ShowTab(2, true);
  EXPECT_FLOAT_EQ(container->anchorMin().x, -2);
  EXPECT_FLOAT_EQ(container->anchorMax().x, -1);
  menu->ShowTab(1, false);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(menu->TransitionPos(), 1);
  menu->ShowTab(7, false);  // no such tab
  EXPECT_EQ(menu->TabIndex(), 1);
}

TEST_F(Carousel, a_short_drag_inside_the_dead_zone_moves_nothing) {
  build(3);
  frame();
  drag(500, 508, 4);
  release();
  EXPECT_FALSE(menu->bDirtyTransitionPos());
  EXPECT_FLOAT_EQ(menu->TransitionPos(), 0);
}

TEST_F(Carousel, a_drag_of_over_half_a_tab_snaps_to_the_next_and_a_slow_one_snaps_back) {
  build(3);
  frame();
  drag(800, 200, 90);  // 0.6 of a screen, slowly, to the left: towards the next tab
  for (int i = 0; i < 30; ++i) swipe->Step(true, {200, 300}, kStep, kWidth);  // held still: no speed left
  coast();
  EXPECT_EQ(menu->TabIndex(), 1);
  EXPECT_FLOAT_EQ(menu->TransitionPos(), 1);

  drag(500, 700, 60);  // a fifth of a screen back, then held
  for (int i = 0; i < 30; ++i) swipe->Step(true, {700, 300}, kStep, kWidth);
  coast();
  EXPECT_EQ(menu->TabIndex(), 1);
}

TEST_F(Carousel, while_held_the_card_follows_the_pointer_one_to_one_and_the_release_keeps_its_rules) {
  build(3, {}, 400);
  frame();
  const engine::Canvas& canvas = *engine::Canvas::of(menu->gameObject());
  const float tabWidth = 400 * canvas.scaleFactor();
  ASSERT_TRUE(menu->TabWidthOnScreen().has_value());
  EXPECT_NEAR(*menu->TabWidthOnScreen(), tabWidth, 1e-3f);
  // A slow drag of 430 pixels to the left, over a tab and a half of this
  // small window, takes the card exactly as far as the pointer went.
  for (int i = 0; i <= 120; ++i) swipe->Step(true, {900 - 430 * static_cast<float>(i) / 120, 300}, kStep, tabWidth);
  EXPECT_NEAR(menu->TransitionPos(), 430 / tabWidth, 1e-4f);
  swipe->Step(true, {900 - 430 + 40, 300}, kStep, tabWidth);  // and back a little: it comes back with it
  EXPECT_NEAR(menu->TransitionPos(), 390 / tabWidth, 1e-4f);
  for (int i = 0; i < 30; ++i) swipe->Step(true, {900 - 390, 300}, kStep, tabWidth);  // held still
  coast();
  EXPECT_EQ(menu->TabIndex(), 1) << "a slow release settles on the nearest tab";
}

// Where the screen shows an interface object's left edge, in pixels.
float LeftEdgeOnScreen(const engine::GameObject& object) {
  return engine::interfaceCornersOf(object)[0].x * engine::Canvas::of(object)->scaleFactor();
}

TEST(MenuCarousel, a_slow_drag_takes_the_card_as_far_as_the_pointer_goes_in_any_window) {
  for (const engine::Screen window : {engine::Screen{1280, 720, 1}, engine::Screen{1920, 1080, 1}}) {
    SCOPED_TRACE(window.width);
    game_test::ScreenScene scene(game::SceneNames::Menu);
    scene.game.engine().screen() = window;
    game_test::WaitForMenu(scene);
    const engine::GameObject& card = *scene.game.world().findObject("TabTimedRun");
    const float restingEdge = LeftEdgeOnScreen(card);
    const float y = static_cast<float>(window.height) * 0.45f;
    scene.input.press({restingEdge + 300, y});
    scene.game.runFrames(2);
    for (int i = 0; i <= 120; ++i) {
      scene.input.press({restingEdge + 300 - 430 * static_cast<float>(i) / 120, y});
      scene.game.runFrames(1);
    }
    EXPECT_NEAR(LeftEdgeOnScreen(card), restingEdge - 430, 1) << "the card stays under the pointer";
    scene.input.release();
    scene.game.runSeconds(1);
    const UIMenu& carousel = *scene.game.world().findObject("Carousel")->getComponent<UIMenu>();
    const float cardWidth = *carousel.TabWidthOnScreen();
    EXPECT_EQ(carousel.TabIndex(), 430 > cardWidth / 2 ? 1 : 0) << "let go, it settles on the nearest card";
  }
}

TEST_F(Carousel, a_quick_flick_coasts_on_to_the_neighbouring_tab) {
  build(3);
  frame();
  drag(600, 450, 2);  // fast but short: 0.15 of a screen in two frames
  EXPECT_LT(menu->TransitionPos(), 0.5f);
  coast();
  EXPECT_EQ(menu->TabIndex(), 1);
}

TEST_F(Carousel, with_one_tab_a_drag_stays_at_the_first_position) {
  build(1);
  frame();
  drag(800, 100, 30);
  EXPECT_FLOAT_EQ(menu->TransitionPos(), 0);
  coast();
  EXPECT_EQ(menu->TabIndex(), 0);
}

// A slider entry made as the menu makes one: a white pill whose button shows
// its looks, which the entry colours as its tab and switches between a
// picture for the tab in view and one for the others.
engine::Sprite PillPicture(engine::Rgba8 colour) { return engine::Sprite::whole(engine::Texture::filled(4, 4, colour)); }
const engine::Sprite kWhitePill = PillPicture({255, 255, 255, 255});
const engine::Sprite kPillInView = PillPicture({200, 200, 200, 255});
const engine::Sprite kPillAway = PillPicture({100, 100, 100, 255});

engine::GameObject& SliderEntry(engine::World& world, engine::GameObject& bar) {
  engine::GameObject& entry = world.createObject("SliderElement", &bar);
  entry.addComponent<engine::RectTransform>().stretchOverParent();
  auto& background = entry.addComponent<engine::Image>(kWhitePill);
  entry.addComponent<engine::Button>(&background);
  game::UIMenuSliderElement::Definition pill;
  pill.Background = &background;
  pill.BackgroundSpriteSelected = kPillInView;
  pill.BackgroundSpriteNotSelected = kPillAway;
  entry.addComponent<game::UIMenuSliderElement>(std::move(pill));
  return entry;
}

TEST_F(Carousel, a_slider_pill_keeps_its_tab_colour_and_picture_through_hover_and_press) {
  UIMenu::Definition withSlider;
  withSlider.SliderElement = &SliderEntry;
  build(3, std::move(withSlider));
  frame();
  ASSERT_EQ(menu->SliderElements().size(), 3u);
  for (int tab = 0; tab < 3; ++tab) {
    auto* button = menu->SliderElements()[static_cast<std::size_t>(tab)]->getComponent<engine::Button>();
    auto* background = button->target();
    const engine::Sprite& rest = tab == 0 ? kPillInView : kPillAway;
    SCOPED_TRACE(tab);
    button->pointerEnter();
    EXPECT_NE(background->color(), kTabColours[tab]) << "hover tints the pill";
    button->pointerDown();
    button->pointerUp(false);
    button->pointerExit();
    EXPECT_EQ(background->color(), kTabColours[tab]);
    EXPECT_EQ(background->sprite().texture(), rest.texture());
  }
  menu->ShowTab(1, true);
  auto* second = menu->SliderElements()[1]->getComponent<engine::Button>();
  second->pointerEnter();
  second->pointerExit();
  EXPECT_EQ(second->target()->sprite().texture(), kPillInView.texture()) << "the tab now in view keeps its wide pill";
}

TEST(SwipeDetection, a_straight_move_of_fifteen_frames_is_one_swipe_per_press) {
  engine::Engine engine;
  auto& detector = engine.world().createObject("Swipe").addComponent<game::UISwipeDetection>();
  std::vector<game::UISwipeDetection::ESwipeDirection> seen;
  int lefts = 0;
  detector.Callback().add([&](auto direction) { seen.push_back(direction); });
  detector.CallbackSwipeLeft().add([&] { ++lefts; });
  auto move = [&](engine::Vector2 from, engine::Vector2 step, int frames) {
    for (int i = 0; i <= frames; ++i) detector.Step(true, from + step * static_cast<float>(i));
  };
  move({0, 0}, {2, 0}, 14);  // fourteen moves: not yet
  EXPECT_TRUE(seen.empty());
  detector.Step(true, {30, 0});  // the fifteenth
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], game::UISwipeDetection::ESwipeDirection::Right);
  move({30, 0}, {2, 0}, 30);  // the same press: nothing more
  EXPECT_EQ(seen.size(), 1u);
  detector.Step(false, {});
  move({0, 0}, {-2, 0.5f}, 8);                                        // a new press, left...
  for (int i = 1; i <= 14; ++i) detector.Step(true, {-16, 4 + 3.0f * i});  // ...then up: the count restarts
  EXPECT_EQ(seen.size(), 1u);
  detector.Step(true, {-16, 49});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], game::UISwipeDetection::ESwipeDirection::Up);
  EXPECT_EQ(lefts, 0);
}

}  // namespace
