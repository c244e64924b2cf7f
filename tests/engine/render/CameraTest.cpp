/*
 * Checks a camera's conversions between world, screen and viewport, the rectangle it views, and
 * which camera of a world is the main one. The fixture supplies the engine and a first camera; the
 * expected numbers rest on a screen of 200 by 100 pixels showing 20 by 10 units, ten pixels to a
 * unit.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using namespace engine;
using render_test::SmallScreen;

class Cameras : public ::testing::Test, protected SmallScreen {};

struct ConversionCase {
  const char* name;
  Vector3 cameraPosition;
  // Its z comes through the conversions unchanged; it is not turned into a distance from the
  // camera.
  Vector3 world;
  Vector3 screen;    // pixels, y downwards
  Vector3 viewport;  // (0, 0) lower-left
};

// In the last case the point lies 2 right and 1 up of the camera: pixel (100 + 20, 50 - 10) and
// viewport (0.5 + 2/20, 0.5 + 1/10).
const ConversionCase kConversions[] = {
    {"the camera's centre is the screen's centre", {0, 0, -10}, {0, 0, 3}, {100, 50, 3}, {0.5f, 0.5f, 3}},
    {"the view's upper-left corner is pixel (0, 0)", {0, 0, -10}, {-10, 5, 0}, {0, 0, 0}, {0, 1, 0}},
    {"the view's lower-right corner is the screen's size", {0, 0, -10}, {10, -5, 0}, {200, 100, 0}, {1, 0, 0}},
    {"a unit up is ten pixels up", {0, 0, -10}, {0, 1, 0}, {100, 40, 0}, {0.5f, 0.6f, 0}},
    {"a moved camera carries the view with it", {30, -2, -10}, {32, -1, 0}, {120, 40, 0}, {0.6f, 0.6f, 0}},
};

TEST_F(Cameras, conversions_between_world_screen_and_viewport_agree) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(c.name);
    camera->transform().setPosition(c.cameraPosition);
    auto expectNear = [](Vector3 actual, Vector3 expected) {
      EXPECT_NEAR(actual.x, expected.x, 1e-3f);
      EXPECT_NEAR(actual.y, expected.y, 1e-3f);
      EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    };
    expectNear(camera->worldToScreenPoint(c.world), c.screen);
    expectNear(camera->screenToWorldPoint(c.screen), c.world);
    expectNear(camera->worldToViewportPoint(c.world), c.viewport);
    expectNear(camera->viewportToWorldPoint(c.viewport), c.world);
    expectNear(camera->screenToViewportPoint(c.screen), c.viewport);
    expectNear(camera->viewportToScreenPoint(c.viewport), c.screen);
  }
}

TEST_F(Cameras, the_view_is_twice_the_size_high_and_as_wide_as_the_screen_allows) {
  camera->transform().setPosition({4, 1, -10});
  // The rectangle starts at the lower-left corner: 4 - 10 = -6 and 1 - 5 = -4. On the square
  // screen the height stays 10 and the width shrinks to 10, so x becomes 4 - 5 = -1.
  EXPECT_EQ(camera->viewRect(), (Rect{-6, -4, 20, 10}));
  engine.screen() = {100, 100, 1.0f};
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  EXPECT_EQ(camera->viewRect(), (Rect{-1, -4, 10, 10}));
}

TEST_F(Cameras, the_main_camera_is_the_enabled_one_tagged_main_camera_else_the_first_enabled) {
  GameObject& other = engine.world().createObject("Other Camera");
  Camera& untagged = other.addComponent<Camera>();
  EXPECT_EQ(Camera::main(engine.world()), camera);

  camera->setEnabled(false);
  EXPECT_EQ(Camera::main(engine.world()), &untagged);
  // An enabled camera on an inactive object does not count either.
  other.setActive(false);
  EXPECT_EQ(Camera::main(engine.world()), nullptr);

  camera->setEnabled(true);
  other.setActive(true);
  camera->gameObject().setTag("Untagged");
  // Switching the first camera off and on again has not cost it its place.
  EXPECT_EQ(Camera::main(engine.world()), camera) << "without a tag the first made wins";
}

TEST_F(Cameras, a_destroyed_camera_hands_the_part_on_and_other_worlds_keep_their_own) {
  Camera& second = engine.world().createObject("Second Camera").addComponent<Camera>();
  Engine otherEngine;
  // A second engine in the same program shows that the search stays within the world it is given.
  Camera& elsewhere = otherEngine.world().createObject("Camera Elsewhere").addComponent<Camera>();
  camera->gameObject().destroy();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(Camera::main(engine.world()), &second);
  EXPECT_EQ(Camera::main(otherEngine.world()), &elsewhere);
}

}  // namespace
