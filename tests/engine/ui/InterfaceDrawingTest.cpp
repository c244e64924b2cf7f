/*
 * Draws a small interface into a recording back end and checks the triangle batches that arrive:
 * positions, colours, textures, clips and order. Each test builds elements on the fixture's
 * canvas, calls draw once and reads the recorded batches. The screen is 960 x 540 for a canvas of
 * 1920 x 1080 units, so lengths halve, and y turns over: canvas y 0 is pixel row 540.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "InterfaceTestSupport.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectClip.h"

namespace {

using engine::Color;
using engine::Vector2;

// Keeps every batch the interface sends, as the back end would receive it.
class RecordingBackend : public engine::RenderBackend {
 public:
  // The vertices are copied, so they can be read after the drawing call has returned. The clip is
  // the one in force when the batch came, whatever is set later.
  struct Batch {
    std::vector<engine::RenderVertex> vertices;
    const engine::Texture* texture;
    std::optional<engine::Rect> clip;
  };
  void beginFrame(int, int, Color) override {}
  void drawTriangles(const engine::TriangleBatch& batch) override {
    batches.push_back({{batch.vertices.begin(), batch.vertices.end()}, batch.texture, clip});
  }
  // Null lifts the clip. The rectangle is copied, so the caller's pointer is not kept.
  void setClipRect(const engine::Rect* pixels) override {
    clip = pixels ? std::optional<engine::Rect>(*pixels) : std::nullopt;
  }
  void blurFrame(const engine::BlurSettings&) override {}
  void endFrame() override {}
  bool drawsPixels() const override { return true; }
  int frameCount() const override { return 0; }

  std::vector<Batch> batches;
  std::optional<engine::Rect> clip;
};

class InterfaceDrawing : public interface_test::InterfaceTest {
 protected:
  InterfaceDrawing() { setScreen(960, 540); }  // one canvas unit is half a pixel

  // The painter gets the same size as the fixture's screen; the two must agree for the pixel
  // positions to hold. Batches pile up in the back end over several calls.
  void draw() {
    engine::ScreenPainter painter(backend, 960, 540);
    canvas().drawInterface(painter);
  }

  RecordingBackend backend;
};

TEST_F(InterfaceDrawing, a_plain_image_fills_its_rectangle_in_screen_pixels_faded_by_its_groups) {
  engine::GameObject& box = element("Box", {0, 0}, {0, 0}, {0, 0}, {200, 100});
  box.addComponent<engine::Image>().setColor(Color(1, 0, 0, 1));
  // Placed on the canvas object, above the box, so the fade has to be inherited: 1 * 0.5 gives the
  // expected alpha.
  canvasObject.addComponent<engine::OpacityGroup>().setAlpha(0.5f);
  draw();
  ASSERT_EQ(backend.batches.size(), 1u);
  const auto& vertices = backend.batches[0].vertices;
  ASSERT_EQ(vertices.size(), 4u);
  // 200 x 100 units become 100 x 50 pixels standing on the bottom edge, rows 490 to 540. Corners
  // run lower left, lower right, upper right, upper left.
  EXPECT_EQ(vertices[0].position, Vector2(0, 540));
  EXPECT_EQ(vertices[1].position, Vector2(100, 540));
  EXPECT_EQ(vertices[2].position, Vector2(100, 490));
  EXPECT_EQ(vertices[3].position, Vector2(0, 490));
  EXPECT_EQ(vertices[0].color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(backend.batches[0].texture, nullptr);
}

TEST_F(InterfaceDrawing, elements_draw_parents_first_and_skip_what_is_off_or_invisible) {
  engine::GameObject& back = element("Back", {0, 0}, {1, 1}, {}, {});
  back.addComponent<engine::Image>().setColor(Color(0, 0, 1, 1));
  element("Front", {0, 0}, {1, 1}, {}, {}, &back).addComponent<engine::Image>().setColor(Color(0, 1, 0, 1));
  element("Hidden", {0, 0}, {1, 1}, {}, {}).addComponent<engine::Image>();
  canvasObject.findChild("Hidden")->setActive(false);
  // Fully transparent, so it sends no batch, just like the inactive element: four images leave two
  // batches.
  element("Clear", {0, 0}, {1, 1}, {}, {}).addComponent<engine::Image>().setColor(Color::clear());
  draw();
  ASSERT_EQ(backend.batches.size(), 2u);
  EXPECT_EQ(backend.batches[0].vertices[0].color, Color(0, 0, 1, 1));
  EXPECT_EQ(backend.batches[1].vertices[0].color, Color(0, 1, 0, 1));
}

TEST_F(InterfaceDrawing, a_clip_keeps_what_is_below_it_inside_its_rectangle_and_nothing_else) {
  // It has no picture of its own, so the card is the first batch.
  engine::GameObject& window = element("Window", {0, 0}, {0, 0}, {0, 0}, {400, 200});
  window.addComponent<engine::RectClip>();
  // Twice as wide as the window, 400 pixels against 200, so it would spill out on the right.
  element("Card", {0, 0}, {0, 0}, {0, 0}, {800, 200}, &window).addComponent<engine::Image>();
  element("Beside", {0, 0}, {1, 1}, {}, {}).addComponent<engine::Image>();
  draw();
  ASSERT_EQ(backend.batches.size(), 2u);
  ASSERT_TRUE(backend.batches[0].clip.has_value()) << "the card in the window is clipped";
  // The window's 100 pixels of height stand on row 540, so its top is at 540 - 100 = 440.
  EXPECT_EQ(*backend.batches[0].clip, engine::Rect(0, 440, 200, 100));  // half a pixel a unit, y downwards
  EXPECT_FALSE(backend.batches[1].clip.has_value()) << "what comes after the window draws anywhere";
  // The back end must be left without a clip, or whatever is drawn next would be cut too.
  EXPECT_FALSE(backend.clip.has_value());
}

TEST_F(InterfaceDrawing, a_clip_with_a_side_fade_fades_what_it_holds_towards_its_left_and_right_edges) {
  // A window of 200 x 100 pixels fading over 20 at each side, and a picture
  // twice as wide running out of it on the right.
  engine::GameObject& window = element("Window", {0, 0}, {0, 0}, {0, 0}, {400, 200});
  // The fade is given in canvas units: 40 of them are the 20 pixels.
  window.addComponent<engine::RectClip>(40);
  element("Card", {0, 0}, {0, 0}, {0, 0}, {800, 200}, &window)
      .addComponent<engine::Image>(engine::Sprite::whole(engine::Texture::filled(8, 8, {255, 255, 255, 255})))
      .setColor(Color(1, 1, 1, 0.8f));
  draw();
  ASSERT_EQ(backend.batches.size(), 1u);
  const auto& vertices = backend.batches[0].vertices;
  struct Cut {
    float x, opacity, u;
  };
  // Where the picture is cut into upright strips, its opacity there (a
  // straight line between cuts) and how far along the picture it is.
  const Cut cuts[] = {{0, 0, 0}, {20, 0.8f, 0.05f}, {180, 0.8f, 0.45f}, {200, 0, 0.5f}, {400, 0, 1}};
  // Each cut has a lower and an upper corner, so five cuts share ten vertices between four strips.
  ASSERT_EQ(vertices.size(), 2 * std::size(cuts));
  for (std::size_t i = 0; i < std::size(cuts); ++i) {
    for (const engine::RenderVertex& corner : {vertices[2 * i], vertices[2 * i + 1]}) {
      SCOPED_TRACE(cuts[i].x);
      EXPECT_FLOAT_EQ(corner.position.x, cuts[i].x);
      EXPECT_NEAR(corner.color.a, cuts[i].opacity, 1e-5f);
      EXPECT_NEAR(corner.uv.x, cuts[i].u, 1e-5f);
    }
    EXPECT_FLOAT_EQ(vertices[2 * i].position.y, 540) << "lower corner first";
    EXPECT_FLOAT_EQ(vertices[2 * i + 1].position.y, 440);
  }
}

TEST_F(InterfaceDrawing, a_nine_sliced_picture_puts_every_slice_edge_on_a_whole_pixel) {
  // Half a pixel a unit: a box at odd units, with odd borders, falls between pixels.
  engine::GameObject& card = element("Card", {0, 0}, {0, 0}, {0, 0}, {301, 157});
  // In pixels the box would start at (16.5, 8.5) and measure 150.5 x 78.5, so no edge lands on a
  // whole pixel unless it is rounded.
  card.getComponent<engine::RectTransform>()->setAnchoredPosition({33, 17});
  auto& picture = card.addComponent<engine::Image>(
      engine::Sprite::whole(engine::Texture::filled(64, 64, {255, 255, 255, 255}), 100, {0, 0}));
  picture.setSliceBorder(21);
  draw();
  ASSERT_EQ(backend.batches.size(), 9u);
  for (const auto& slice : backend.batches) {
    for (const engine::RenderVertex& vertex : slice.vertices) {
      // Equal to its own rounding only when it is already whole.
      EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
      EXPECT_EQ(vertex.position.y, std::round(vertex.position.y));
    }
  }
  // The lower right corner of the first slice is the lower left of the second. Rounding each slice
  // by itself could open a gap or an overlap here.
  EXPECT_EQ(backend.batches[0].vertices[1].position, backend.batches[1].vertices[0].position)
      << "neighbouring slices share their edge";
}

TEST_F(InterfaceDrawing, a_label_draws_its_soft_shadow_under_its_text) {
  // Without a font there are no glyph batches to count, so the test is skipped rather than failed.
  if (!engine::FontLibrary::shared().fontFile()) GTEST_SKIP() << "no interface font on this system";
  engine::GameObject& object = element("Label", {0, 0}, {1, 1}, {}, {});
  // The markup splits the text into a plain run and a struck one, and the strike is a batch of its
  // own: three batches a copy.
  auto& label = object.addComponent<engine::Label>("Territory <s>2</s>");
  label.setShadow(engine::TextShadow{});
  draw();
  // Five shadow copies of two runs and a strike, then the text itself.
  ASSERT_EQ(backend.batches.size(), 6u * 3u);
  EXPECT_NE(backend.batches.front().texture, nullptr);
  EXPECT_LT(backend.batches.front().vertices[0].color.a, 0.5f);
  // Batches 0 to 14 are the shadow copies, 5 * 3, so the text proper starts at 15 and its strike
  // is 17.
  EXPECT_EQ(backend.batches[15].vertices[0].color, Color::white());
  EXPECT_EQ(backend.batches[17].texture, nullptr);  // the strike is a bar of colour
}

}  // namespace
