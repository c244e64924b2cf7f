/*
 * Checks how a canvas turns a screen size into a scale and a size in its own units, how points
 * convert between the two, and how an object finds its canvas. The first tests call the scale
 * formula directly; the others resize the screen of a shared fixture and read the canvas. Canvas
 * size is the screen size divided by the scale, which is why a scale below one gives a canvas
 * larger than the window.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "InterfaceTestSupport.h"

namespace {

using engine::Canvas;
using engine::Vector2;

// A match of 0 takes the width ratio, 1 the height ratio. Between them the logarithms are blended:
// at 3840 x 1080 the ratios are 2 and 1, and halfway gives the square root of 2, about 1.414, not
// the plain average of 1.5.
TEST(CanvasScale, the_scale_blends_the_width_and_height_ratios_on_a_log_scale) {
  struct Case {
    const char* name;
    Vector2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {"the reference screen is one to one", {1920, 1080}, 0.5f, 1.0f},
      {"half the size is half the scale", {960, 540}, 0.5f, 0.5f},
      {"matching the width follows the width", {1280, 1080}, 0.0f, 2.0f / 3.0f},
      {"matching the height follows the height", {1280, 1080}, 1.0f, 1.0f},
      {"halfway between twice as wide and as tall", {3840, 1080}, 0.5f, 1.4142135f},
      {"halfway between half as tall and as wide", {1920, 540}, 0.5f, 0.70710678f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Canvas::scaleFactorFor(c.screen, {1920, 1080}, c.match), c.expected, 1e-5f) << c.name;
  }
}

// A zero side has no usable ratio: its logarithm is not finite, and a zero reference would be
// divided by. The scale falls back to 1.
TEST(CanvasScale, an_empty_screen_or_reference_scales_by_one) {
  EXPECT_FLOAT_EQ(Canvas::scaleFactorFor({0, 720}, {1920, 1080}, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(Canvas::scaleFactorFor({1280, 720}, {0, 0}, 0.5f), 1.0f);
}

class Canvases : public interface_test::InterfaceTest {};

TEST_F(Canvases, the_canvas_covers_the_screen_in_canvas_units) {
  setScreen(1280, 720);
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f / 3.0f);
  EXPECT_EQ(canvas().size(), Vector2(1920, 1080));
  canvas().setMatchWidthOrHeight(1);
  // Matching the height gives 720 / 1080 = 2/3, so the width becomes 1440 / (2/3) = 2160 units.
  setScreen(1440, 720);
  EXPECT_EQ(canvas().rect(), (engine::Rect{0, 0, 2160, 1080}));
}

TEST_F(Canvases, an_expanding_canvas_scales_a_tall_window_from_its_short_side_with_a_portrait_reference) {
  struct Case {
    const char* name;
    int width, height;
    bool bPortraitReference;
    bool bPortrait;
    Vector2 size;
  };
  // Expanding takes the smaller of the two ratios, so the whole reference always fits and the
  // other side grows. At 800 x 600 the ratios are 0.417 and 0.556; the first wins, and 600 / 0.417
  // gives 1440 units of height. The portrait reference is used only when the window is taller than
  // wide, so a square one stays wide.
  const Case cases[] = {
      {"a wide window fits the wide reference", 1280, 720, true, false, {1920, 1080}},
      {"a squarer one adds height", 800, 600, true, false, {1920, 1440}},
      {"an ultra-wide one adds width", 2560, 1080, true, false, {2560, 1080}},
      {"a tall window fits the portrait reference", 600, 900, true, true, {1280, 1920}},
      {"a phone-tall one adds height to it", 1080, 1920, true, true, {1280, 2275.5555f}},
      {"a square window keeps the wide reference", 1000, 1000, true, false, {1920, 1920}},
      {"without a portrait reference a tall window fits the wide one", 600, 900, false, false, {1920, 2880}},
  };
  canvas().setExpand(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty vector means there is no portrait reference; a tall window then does not count as
    // portrait either.
    canvas().setPortraitReference(c.bPortraitReference ? Vector2{1280, 1920} : Vector2{});
    setScreen(c.width, c.height);
    EXPECT_EQ(canvas().isPortrait(), c.bPortrait);
    EXPECT_NEAR(canvas().size().x, c.size.x, 0.01f);
    EXPECT_NEAR(canvas().size().y, c.size.y, 0.01f);
  }
}

TEST_F(Canvases, screen_pixels_map_to_canvas_units_with_y_turned_upwards) {
  setScreen(960, 540);
  EXPECT_EQ(canvas().screenToCanvas({0, 540}), Vector2(0, 0));
  EXPECT_EQ(canvas().screenToCanvas({960, 0}), Vector2(1920, 1080));
  // The scale is 0.5: x is 240 / 0.5 = 480, and y is (540 - 135) / 0.5 = 810, measured from the
  // bottom.
  EXPECT_EQ(canvas().screenToCanvas({240, 135}), Vector2(480, 810));
  EXPECT_EQ(canvas().canvasToScreen({480, 810}), Vector2(240, 135));
}

TEST_F(Canvases, an_element_belongs_to_the_nearest_canvas_above_it) {
  engine::GameObject& panel = element("Panel", {0, 0}, {1, 1}, {}, {});
  // This canvas sits below the panel, so Deep has two canvases above it and must get the closer
  // one.
  engine::GameObject& inner = engine.world().createObject("Inner", &panel);
  auto& innerCanvas = inner.addComponent<Canvas>();
  engine::GameObject& deep = element("Deep", {0, 0}, {1, 1}, {}, {}, &inner);
  EXPECT_EQ(Canvas::of(panel), &canvas());
  EXPECT_EQ(Canvas::of(deep), &innerCanvas);
  EXPECT_EQ(Canvas::of(engine.world().createObject("Elsewhere")), nullptr);
}

}  // namespace
