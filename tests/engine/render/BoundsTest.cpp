/*
 * Checks the rectangle that sprite, mesh and line renderers report as their bounds in world units.
 * Each test places objects in a small test world, sets their transforms, and compares the bounds
 * with a rectangle worked out by hand. The last test goes one step further and checks how the
 * bounds, the main camera's view and the enabled flag together decide whether a renderer is
 * visible.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using namespace engine;
using render_test::SmallScreen;

class RendererBounds : public ::testing::Test, protected SmallScreen {
 protected:
  // A 200 x 100 pixel picture at 100 pixels per unit: 2 x 1 units.
  Sprite twoByOne(Vector2 pivot = {0.5f, 0.5f}) {
    return {Texture::filled(200, 100, {255, 255, 255, 255}), {0, 0, 200, 100}, pivot, 100};
  }
  static void expectRect(const Rect& actual, const Rect& expected) {
    // The tolerance takes up rounding, such as that of the sine and cosine in a quarter turn.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
  }
};

struct SpriteCase {
  const char* name;
  Vector2 pivot;
  Vector3 position;
  float rotation;
  Vector3 scale;
  bool flipX;
  // The corner with the smallest x and y, then width and height.
  Rect expected;
};

// The pivot is the point of the picture that lies on the position. Centred at (3, 2), the 2 x 1
// picture begins at 3 - 1 = 2 and 2 - 0.5 = 1.5. Mirroring turns about the pivot too: with the
// pivot in the left corner, x from 0 to 2 becomes -2 to 0.
const SpriteCase kSprites[] = {
    {"centred at its position", {0.5f, 0.5f}, {3, 2, 0}, 0, {1, 1, 1}, false, {2, 1.5f, 2, 1}},
    {"a lower-left pivot puts the picture up and right", {0, 0}, {3, 2, 0}, 0, {1, 1, 1}, false, {3, 2, 2, 1}},
    {"scaled twice as wide", {0.5f, 0.5f}, {0, 0, 0}, 0, {2, 1, 1}, false, {-2, -0.5f, 4, 1}},
    {"turned a quarter", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, false, {-0.5f, -1, 1, 2}},
    {"mirrored about a corner pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, true, {-2, 0, 2, 1}},
};

TEST_F(RendererBounds, a_sprite_covers_its_picture_placed_by_pivot_and_transform) {
  for (const SpriteCase& c : kSprites) {
    SCOPED_TRACE(c.name);
    GameObject& object = engine.world().createObject("Sprite");
    object.transform().setPosition(c.position);
    object.transform().setLocalRotation(c.rotation);
    object.transform().setLocalScale(c.scale);
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setSprite(twoByOne(c.pivot));
    renderer.setFlipX(c.flipX);
    expectRect(renderer.bounds(), c.expected);
  }
}

TEST_F(RendererBounds, a_child_sprite_follows_its_parent) {
  GameObject& parent = engine.world().createObject("Parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setLocalScale({2, 2, 1});
  GameObject& child = engine.world().createObject("Child", &parent);
  child.transform().setLocalPosition({1, 1, 0});
  auto& renderer = child.addComponent<SpriteRenderer>();
  renderer.setSprite(twoByOne());
  // The child's centre lands at 10 + 2 * 1 = 12 across and 2 * 1 = 2 up. The picture doubles to 4
  // x 2, so its corner is at (10, 1).
  expectRect(renderer.bounds(), {10, 1, 4, 2});
}

TEST_F(RendererBounds, a_sprite_made_from_a_picture_rasterised_twice_as_dense_keeps_its_size) {
  // The last argument is the density: 400 pixels at density 2 count as 200, which at 100 pixels
  // per unit is 2 units.
  auto dense = Texture::create(400, 200, std::vector<Rgba8>(400 * 200), 2.0f);
  EXPECT_EQ(Sprite::whole(dense, 100).size(), (Vector2{2, 1}));
}

TEST_F(RendererBounds, a_mesh_covers_its_last_computed_bounds_under_its_transform) {
  MeshRenderer& renderer = rectangle({0, 0, 4, 2}, Color::white());
  renderer.transform().setPosition({1, -1, 0});
  renderer.transform().setLocalScale({0.5f, 2, 1});
  expectRect(renderer.bounds(), {1, -1, 2, 4});

  // Moving a vertex leaves the bounds as they were until recalculateBounds() is called. The mesh
  // then reaches 8 by 6, which the scale of 0.5 and 2 turns into 4 by 12.
  renderer.mesh().mutablePositions()[2] = {8, 6};
  expectRect(renderer.bounds(), {1, -1, 2, 4}) ;
  renderer.mesh().recalculateBounds();
  expectRect(renderer.bounds(), {1, -1, 4, 12});
}

TEST_F(RendererBounds, renderers_with_nothing_to_show_have_empty_bounds_at_their_position) {
  GameObject& object = engine.world().createObject("Empty");
  object.transform().setPosition({5, 6, 0});
  // With nothing set to draw, the rectangle has no size but still lies at the object's position
  // and not at the origin.
  expectRect(object.addComponent<SpriteRenderer>().bounds(), {5, 6, 0, 0});
  expectRect(object.addComponent<MeshRenderer>().bounds(), {5, 6, 0, 0});
  expectRect(object.addComponent<LineRenderer>().bounds(), {5, 6, 0, 0});
}

TEST_F(RendererBounds, a_line_covers_its_points_and_half_its_width_around_them) {
  GameObject& object = engine.world().createObject("Line");
  object.transform().setPosition({100, 100, 0});
  auto& line = object.addComponent<LineRenderer>();
  const Vector3 points[] = {{0, 0}, {4, 0}};
  line.setPositions(points);
  line.setWidth(1);
  // The points count as world positions at first, so the object's place at (100, 100) is not
  // added. A width of 1 adds 0.5 above and below, and nothing beyond the ends.
  expectRect(line.bounds(), {0, -0.5f, 4, 1});

  line.setUseWorldSpace(false);
  object.transform().setLocalScale({2, 2, 1});
  // In local space the transform applies to the points and to the width: 4 * 2 = 8 long and 2
  // wide, so y begins at 100 - 1 = 99.
  expectRect(line.bounds(), {100, 99, 8, 2});
}

TEST_F(RendererBounds, a_renderer_is_visible_while_its_bounds_meet_the_main_camera_view) {
  MeshRenderer& renderer = rectangle({-1, -1, 2, 2}, Color::white());
  EXPECT_TRUE(renderer.isVisible());
  // The rectangle now spans x from 11 to 13, outside the view until the camera moves to the same
  // x.
  renderer.transform().setPosition({12, 0, 0});
  EXPECT_FALSE(renderer.isVisible());
  camera->transform().setPosition({12, 0, -10});
  EXPECT_TRUE(renderer.isVisible());
  // A disabled renderer is not visible even though its bounds are still in view.
  renderer.setEnabled(false);
  EXPECT_FALSE(renderer.isVisible());
}

}  // namespace
