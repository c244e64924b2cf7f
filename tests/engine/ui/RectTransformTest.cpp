/*
 * Checks how anchors, offsets, pivot, scale and rotation become a rectangle on the canvas, with y
 * pointing up. The first test hands the parent rectangle in directly; the rest go through a 1920 x
 * 1080 canvas, where each element resolves against its nearest ancestor that has a rectangle.
 * Rectangles are compared exactly, while turned or scaled corners get a small tolerance.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "InterfaceTestSupport.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

void expectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(RectTransformLayout, each_edge_is_its_offset_plus_its_anchor_times_the_parent_size) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    Rect expected;
  };
  const Rect parent{100, 50, 800, 400};
  // In the margins case the left edge is 100 + 0 * 800 + 10 = 110 and the right edge 100 + 800 -
  // 30 = 870, so the width is 760. Vertically, 70 to 410 gives 340.
  const Case cases[] = {
      {"stretched fills the parent", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {100, 50, 800, 400}},
      {"stretched with margins", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {110, 70, 760, 340}},
      {"a box pinned at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -25}, {50, 25}, {450, 225, 100, 50}},
      {"a box in the top right corner", {1, 1}, {1, 1}, {-200, -100}, {0, 0}, {700, 350, 200, 100}},
      {"a strip along the bottom", {0, 0}, {1, 0}, {0, 0}, {0, 60}, {100, 50, 800, 60}},
      {"the right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {500, 50, 400, 400}},
  };
  for (const Case& c : cases) {
    engine::Engine engine;
    auto& rect = engine.world().createObject("Element").addComponent<RectTransform>();
    rect.setAnchors(c.anchorMin, c.anchorMax);
    rect.setOffsets(c.offsetMin, c.offsetMax);
    EXPECT_EQ(rect.rectIn(parent), c.expected) << c.name;
  }
}

class RectTransforms : public interface_test::InterfaceTest {};

TEST_F(RectTransforms, size_and_anchored_position_are_another_way_to_tell_the_offsets) {
  auto& rect = *element("Box", {1, 1}, {1, 1}, {-200, -100}, {0, 0}).getComponent<RectTransform>();
  rect.setPivot({1, 1});
  EXPECT_EQ(rect.sizeDelta(), Vector2(200, 100));
  EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 0));
  // The pivot is the top-right corner, so that corner moves to (1880, 1050), and the box starts
  // 200 x 100 before it.
  rect.setAnchoredPosition({-40, -30});
  EXPECT_EQ(rect.canvasRect(), (Rect{1680, 950, 200, 100}));
  rect.setSizeDelta({100, 50});  // shrinks towards its pivot, the top-right corner
  EXPECT_EQ(rect.canvasRect(), (Rect{1780, 1000, 100, 50}));
}

TEST_F(RectTransforms, a_pinned_box_stands_at_its_anchor_moved_by_its_position) {
  auto& rect = canvasObject.world().createObject("Prompt", &canvasObject).addComponent<RectTransform>();
  // The anchor is at (960, 270), and the position lifts it to (960, 300). The box's pivot is the
  // same fraction as its anchor, so its lower-left corner is 300 left of that point and 0.25 * 200
  // = 50 below it.
  rect.pinTo({0.5f, 0.25f}, {600, 200}, {0, 30});
  EXPECT_EQ(rect.canvasRect(), (Rect{660, 250, 600, 200}));
  rect.stretchOverParent();
  EXPECT_EQ(rect.canvasRect(), canvas().rect());
}

TEST_F(RectTransforms, children_are_laid_out_in_their_parent_rectangle) {
  engine::GameObject& panel = element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-400, -300}, {400, 300});
  engine::GameObject& plain = engine.world().createObject("Group", &panel);  // no rectangle of its own
  // The group in between is skipped, and the button resolves against the panel, whose lower-right
  // corner is (1360, 240).
  engine::GameObject& button = element("Button", {1, 0}, {1, 0}, {-100, 0}, {0, 50}, &plain);
  EXPECT_EQ(button.getComponent<RectTransform>()->canvasRect(), (Rect{1260, 240, 100, 50}));
}

TEST_F(RectTransforms, the_canvas_rectangle_follows_the_screen) {
  engine::GameObject& corner = element("Corner", {1, 1}, {1, 1}, {-100, -100}, {0, 0});
  setScreen(1440, 720);  // wider than the reference
  // Matching the height gives a scale of 720 / 1080, so the canvas is 2160 x 1080 units and its
  // right edge moves out to 2160.
  canvas().setMatchWidthOrHeight(1);
  EXPECT_EQ(corner.getComponent<RectTransform>()->canvasRect(), (Rect{2060, 980, 100, 100}));
}

TEST_F(RectTransforms, scale_and_rotation_turn_the_rectangle_about_its_pivot_and_carry_to_children) {
  engine::GameObject& panel = element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -50}, {100, 50});
  engine::GameObject& child = element("Child", {0, 0}, {1, 1}, {}, {}, &panel);
  panel.transform().setLocalScale({2, 2, 1});
  auto corners = child.getComponent<RectTransform>()->canvasCorners();
  expectNear(corners[0], {760, 440}, "scaled lower-left");
  expectNear(corners[2], {1160, 640}, "scaled upper-right");

  panel.transform().setLocalScale({1, 1, 1});
  // The turn is anticlockwise about the centre (960, 540): the lower-left offset (-100, -50)
  // becomes (50, -100).
  panel.transform().setLocalRotation(90);
  corners = panel.getComponent<RectTransform>()->canvasCorners();
  expectNear(corners[0], {1010, 440}, "turned lower-left");
  expectNear(corners[2], {910, 640}, "turned upper-right");

  // Corners run anticlockwise from the lower left, so corner 1 is the lower-right one.
  panel.getComponent<RectTransform>()->setPivot({0, 0});
  corners = panel.getComponent<RectTransform>()->canvasCorners();
  expectNear(corners[0], {860, 490}, "turned about the lower-left corner stays there");
  expectNear(corners[1], {860, 690}, "the lower edge now points up");
}

}  // namespace
