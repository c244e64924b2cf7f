/*
 * Checks, pixel by pixel, what the software back end makes of meshes, sprites, interface drawers,
 * overlays, blur and screenshots. Many tests build a small world, have the render system draw it
 * into a software back end that stands beside the null one it owns, and read single pixels back.
 * Others skip the world and paint through a ScreenPainter between beginFrame and endFrame, which
 * lets them choose what the frame held before. A second fixture owns a render system that can be
 * ended early, to follow kept frames into their files.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/BlurBehind.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestSupport.h"

namespace {

using namespace engine;
using render_test::near;
using render_test::SmallScreen;

// Black is also what tests that set no background colour expect wherever nothing is drawn.
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// World units to pixels on the small screen: x 0 is pixel 100, y 0 is row 50,
// ten pixels to the unit.
constexpr float worldX(float pixel) { return (pixel - 100.0f) / 10.0f; }
// Rows count downwards while world y points up, hence the swapped subtraction: row 25 is y 2.5 and
// row 75 is y -2.5.
constexpr float worldY(float row) { return (50.0f - row) / 10.0f; }

// The engine comes from the SmallScreen base, so it exists before the render system below is built
// on it and outlives it.
class SoftwareRendering : public ::testing::Test, protected SmallScreen {
 protected:
  // Draws the world as it stands now and returns the same object at each call, so a reference kept
  // from an earlier call shows the newest frame.
  SoftwareRenderBackend& frame() {
    renderSystem.drawFrame(software);
    return software;
  }
  // A strip of many thin slices, as the hills are built: even vertices on
  // the upper edge, odd ones on the lower edge.
  MeshRenderer& strip(float left, float right, int slices, float top, float bottom, Color colour) {
    auto& renderer = engine.world().createObject("Strip").addComponent<MeshRenderer>();
    Mesh& mesh = renderer.mesh();
    // One pair of vertices more than there are slices, since neighbours share the pair between
    // them: 173 slices take 348 vertices.
    mesh.setVertexCount(2 * slices + 2);
    for (int i = 0; i <= slices; ++i) {
      const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(slices);
      // The wave moves both long edges by at most 0.3 units, three pixels on the small screen.
      // Tests that look at the inside must stay that far from the edges.
      const float wave = 0.3f * std::sin(static_cast<float>(i));
      mesh.mutablePositions()[2 * i] = {x, top + wave};
      mesh.mutablePositions()[2 * i + 1] = {x, bottom - wave};
    }
    for (int s = 0; s < slices; ++s) {
      // k is the upper vertex on the slice's right side. Slice 0 has k = 2 and gives triangles 2,
      // 1, 0 and 2, 3, 1, which share the diagonal from 1 to 2. Slice 1 starts from vertices 2 and
      // 3, so no edge inside the strip has a triangle on one side only.
      const int k = 2 * s + 2;
      mesh.mutableTriangles().insert(mesh.mutableTriangles().end(), {k, k - 1, k - 2, k, k + 1, k - 1});
    }
    // The positions were written in place, so the bounds are worked out again once all of them are
    // set.
    mesh.recalculateBounds();
    renderer.setSharedMaterial(std::make_shared<Material>(colour));
    return renderer;
  }

  RenderSystem renderSystem{engine, std::make_unique<NullRenderBackend>()};
  // Kept apart from the render system's own back end, so drawing here adds nothing to that one's
  // frame count.
  SoftwareRenderBackend software;
};

TEST_F(SoftwareRendering, a_coloured_mesh_fills_its_pixels_over_the_background_colour) {
  camera->setBackgroundColor({0, 0, 1, 1});
  rectangle({-5, -2.5f, 10, 5}, {1, 0, 0, 1});  // pixels 50..149 by rows 25..74
  SoftwareRenderBackend& drawn = frame();
  EXPECT_EQ(drawn.width(), kWidth);
  EXPECT_EQ(drawn.height(), kHeight);
  EXPECT_EQ(drawn.pixel(100, 50), kRed);
  // The first and last covered pixels and their outer neighbours are compared exactly. The mesh's
  // edges fall on pixel borders, so no pixel is partly covered.
  EXPECT_EQ(drawn.pixel(50, 25), kRed);
  EXPECT_EQ(drawn.pixel(149, 74), kRed);
  EXPECT_EQ(drawn.pixel(49, 50), kBlue);
  EXPECT_EQ(drawn.pixel(150, 50), kBlue);
  EXPECT_EQ(drawn.pixel(100, 75), kBlue);
  EXPECT_EQ(drawn.pixel(5, 5), kBlue);
}

TEST_F(SoftwareRendering, vertex_colours_blend_across_the_mesh_and_tint_by_the_material) {
  MeshRenderer& renderer = rectangle({worldX(0), worldY(100), 20, 10}, Color::white());
  // The vertices run lower left, lower right, upper right, upper left, so the first and last
  // colours make the left side.
  const Color colours[] = {Color::black(), Color::white(), Color::white(), Color::black()};  // dark on the left
  renderer.mesh().setColors(colours);
  renderer.sharedMaterial()->setColor({1, 0.5f, 1, 1});
  SoftwareRenderBackend& drawn = frame();
  EXPECT_TRUE(near(drawn.pixel(0, 50), {1, 0, 1, 255}));
  // Half way across, the vertex colours give 0.5. The material leaves that at 128 in red and blue
  // and halves it again to 64 in green.
  EXPECT_TRUE(near(drawn.pixel(100, 50), {128, 64, 128, 255}));
  EXPECT_TRUE(near(drawn.pixel(199, 50), {254, 127, 254, 255}));
}

TEST_F(SoftwareRendering, the_inside_of_a_mesh_of_thin_slices_shows_no_seam) {
  camera->setBackgroundColor({0, 0, 1, 1});
  // 220 pixels shared by 173 slices make about 1.27 pixels each, so the inner edges cross pixels
  // at ever different places. The strip runs ten pixels past both sides of the screen, which keeps
  // its smoothed ends out of view.
  strip(worldX(-10), worldX(210), 173, worldY(20), worldY(80), {1, 0, 0, 1});
  SoftwareRenderBackend& drawn = frame();
  int seams = 0;
  // Rows 25 to 74 clear the wavy edges, which reach no further in than row 23 above and row 77
  // below. A pixel that is not pure red there has let the blue background through.
  for (int y = 25; y < 75; ++y) {
    for (int x = 0; x < kWidth; ++x) seams += drawn.pixel(x, y) != kRed;
  }
  EXPECT_EQ(seams, 0);
}

TEST_F(SoftwareRendering, outer_edges_are_smoothed_by_how_far_a_pixel_lies_outside) {
  // The right edge sits a quarter pixel short of pixel 100's centre.
  rectangle({worldX(40), worldY(80), worldX(100.25f) - worldX(40), 6}, Color::white());
  SoftwareRenderBackend& drawn = frame();
  EXPECT_EQ(drawn.pixel(99, 50), kWhite);
  // The edge at 100.25 leaves a quarter of pixel 100 inside the mesh, and a quarter of 255 is 64.
  EXPECT_TRUE(near(drawn.pixel(100, 50), {64, 64, 64, 255}, 3));
  EXPECT_EQ(drawn.pixel(101, 50), kBlack);
}

TEST_F(SoftwareRendering, see_through_meshes_laid_edge_to_edge_with_hard_edges_show_no_seam) {
  // Two halves of one veil, meeting a third of the way into pixel 100.
  const std::shared_ptr<Material> veil = std::make_shared<Material>(Color{1, 1, 1, 0.5f});
  const float meeting = worldX(100.33f);
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard edges" : "soft edges");
    // Both halves share this one material, so a single switch changes the pair together.
    veil->setSmoothEdges(!hard);
    MeshRenderer& left = rectangle({worldX(40), worldY(80), meeting - worldX(40), 6}, Color::white());
    MeshRenderer& right = rectangle({meeting, worldY(80), worldX(160) - meeting, 6}, Color::white());
    left.setSharedMaterial(veil);
    right.setSharedMaterial(veil);
    SoftwareRenderBackend& drawn = frame();
    const Rgba8 inside = drawn.pixel(60, 50);
    // White at half alpha over black gives 128, the level that pixels around the meeting line are
    // measured against.
    EXPECT_TRUE(near(inside, {128, 128, 128, 255}, 2));
    int seam = 0;
    // Eleven pixels around the meeting line are compared with one well inside the left half, so a
    // lighter line counts as much as a darker one.
    for (int x = 95; x <= 105; ++x) seam += !near(drawn.pixel(x, 50), inside, 2);
    if (hard) {
      EXPECT_EQ(seam, 0);
      EXPECT_EQ(drawn.pixel(39, 50), kBlack) << "and no soft outline either";
    } else {
      EXPECT_GT(seam, 0) << "each half's fringe falls on the other: the line between them is blended twice";
    }
    // Both halves must be gone before the second pass builds its own. Two veils on top of each
    // other would give 191 instead of 128.
    left.gameObject().destroy();
    right.gameObject().destroy();
    engine.runFrame(0);
  }
}

TEST_F(SoftwareRendering, a_slanted_outer_edge_steps_through_shades_instead_of_jumping) {
  auto& renderer = engine.world().createObject("Slope").addComponent<MeshRenderer>();
  // The long edge climbs 80 rows over 200 columns, so it crosses into another row every 2.5
  // columns.
  const Vector3 corners[] = {{worldX(0), worldY(100)}, {worldX(200), worldY(100)}, {worldX(200), worldY(20)}};
  const int triangle[] = {0, 1, 2};
  renderer.mesh().setPositions(corners);
  renderer.mesh().setTriangles(triangle);
  renderer.setSharedMaterial(std::make_shared<Material>(Color::white()));
  SoftwareRenderBackend& drawn = frame();
  int partial = 0;
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      const int level = drawn.pixel(x, y).r;
      // Levels close to black or white are left out, so only clearly mixed pixels count. An edge
      // drawn without smoothing would have none of them.
      partial += level > 8 && level < 247;
    }
  }
  EXPECT_GT(partial, kWidth / 2) << "the long slanted edge should be shaded along its length";
}

// One colour and blend mode for the upper mesh, with the pixel expected once it lies over opaque
// blue.
struct BlendCase {
  const char* name;
  BlendMode blend;
  Color top;
  Rgba8 expected;
};

// The expected values follow from blue {0, 0, 255} below. Alpha at 0.5 takes half of each layer,
// additive adds red times its alpha and leaves the blue at 255, and multiply scales 255 by 0.5 to
// 128 while red and green stay at zero.
const BlendCase kBlends[] = {
    {"half-transparent red over blue mixes them", BlendMode::Alpha, {1, 0, 0, 0.5f}, {128, 0, 128, 255}},
    {"additive red over blue adds light", BlendMode::Additive, {1, 0, 0, 1}, {255, 0, 255, 255}},
    {"additive light weighs its alpha", BlendMode::Additive, {1, 0, 0, 0.5f}, {128, 0, 255, 255}},
    {"multiply darkens what is below", BlendMode::Multiply, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 128, 255}},
};

TEST_F(SoftwareRendering, blend_modes_combine_a_mesh_with_what_is_below) {
  rectangle({-10, -5, 20, 10}, {0, 0, 1, 1});
  // The order of 1 puts this mesh over the blue one.
  MeshRenderer& above = rectangle({-10, -5, 20, 10}, Color::white(), "Default", 1);
  for (const BlendCase& c : kBlends) {
    SCOPED_TRACE(c.name);
    // The same mesh serves all cases, so each must set both colour and blend mode. The blue mesh
    // is drawn afresh in every frame, so no result builds on the one before.
    above.sharedMaterial()->setColor(c.top);
    above.sharedMaterial()->setBlend(c.blend);
    EXPECT_TRUE(near(frame().pixel(100, 50), c.expected));
  }
}

TEST_F(SoftwareRendering, a_repeating_texture_tiles_along_a_strip) {
  auto stripes = Texture::create(2, 1, {kRed, kBlue});
  stripes->setWrap(TextureWrap::Repeat);
  stripes->setFilter(TextureFilter::Nearest);
  MeshRenderer& renderer = rectangle({worldX(0), worldY(60), 8, 2}, Color::white());  // pixels 0..79
  // u runs to 4 over 80 pixels, so the two texels repeat every 20 pixels and each stripe is 10
  // wide.
  const Vector2 uvs[] = {{0, 1}, {4, 1}, {4, 0}, {0, 0}};
  renderer.mesh().setUVs(uvs);
  renderer.sharedMaterial()->setMainTexture(stripes);
  SoftwareRenderBackend& drawn = frame();
  for (int stripe = 0; stripe < 8; ++stripe) {
    SCOPED_TRACE(stripe);
    // The sample lies five pixels into its stripe, away from the borders, and nearest filtering
    // leaves its colour unmixed.
    EXPECT_EQ(drawn.pixel(stripe * 10 + 5, 50), stripe % 2 == 0 ? kRed : kBlue);
  }
}

TEST_F(SoftwareRendering, a_strip_repeating_across_keeps_its_bottom_row_at_its_bottom_edge) {
  auto rows = Texture::create(1, 2, {kRed, kBlue});  // red above blue, filtered
  // Only the horizontal direction repeats here. The vertical one keeps its clamping, which is what
  // the first two checks rely on.
  rows->setWrapU(TextureWrap::Repeat);
  MeshRenderer& renderer = rectangle({-10, -5, 20, 10}, Color::white());
  const Vector2 uvs[] = {{0, 1}, {6, 1}, {6, 0}, {0, 0}};
  renderer.mesh().setUVs(uvs);
  renderer.sharedMaterial()->setMainTexture(rows);
  // The centre of row 99 has v = 0.995, which is 1.49 in texel steps between centres, so filtering
  // reaches past the last row. Clamped, it meets blue again.
  EXPECT_EQ(frame().pixel(100, 99), kBlue);
  EXPECT_EQ(frame().pixel(100, 0), kRed);
  rows->setWrap(TextureWrap::Repeat);
  // With the vertical direction repeating, the same 0.49 step past the last row blends in the red
  // top row, for a red level of about 125.
  EXPECT_GT(frame().pixel(100, 99).r, 64) << "repeating down too, the bottom edge reads the top row";
}

TEST_F(SoftwareRendering, a_filtered_sprite_edge_fades_to_what_is_below_without_a_dark_fringe) {
  camera->setBackgroundColor(Color::white());
  // White in the middle, surrounded by transparent black: straight-alpha
  // filtering would pull the black in and draw a grey ring.
  std::vector<Rgba8> pixels(16, {0, 0, 0, 0});
  // Indices 5, 6, 9 and 10 are the inner 2 x 2 block of the 4 x 4 picture.
  for (int i : {5, 6, 9, 10}) pixels[i] = kWhite;
  auto& sprite = engine.world().createObject("Sprite").addComponent<SpriteRenderer>();
  sprite.setSprite(Sprite::whole(Texture::create(4, 4, pixels), 0.5f));  // 8 x 8 units
  SoftwareRenderBackend& drawn = frame();
  // Over a white background, white at any alpha stays white, so a darker pixel can only come from
  // the black of the transparent texels. A texel is 20 pixels wide, and the samples pass through
  // whole fades on both sides.
  for (int x = 55; x < 145; x += 3) EXPECT_EQ(drawn.pixel(x, 50), kWhite) << x;
}

TEST_F(SoftwareRendering, the_gradient_strength_fades_a_mesh_towards_its_upper_texture_edge) {
  MeshRenderer& renderer = rectangle({-10, -5, 20, 10}, Color::white());
  const Vector2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // v = 1 along the bottom
  renderer.mesh().setUVs(uvs);
  renderer.sharedMaterial()->setFloat(Material::kGradientStrength, 1.0f);
  SoftwareRenderBackend& drawn = frame();
  // Opacity follows v, the row's share of the height. Row 2 has v = 0.025 and a level of about 6,
  // the middle row about 128, and row 97 about 249.
  EXPECT_LT(drawn.pixel(100, 2).r, 16);
  EXPECT_TRUE(near(drawn.pixel(100, 50), {128, 128, 128, 255}, 3));
  EXPECT_GT(drawn.pixel(100, 97).r, 240);
}

TEST_F(SoftwareRendering, a_detail_texture_darkens_the_mesh_along_the_second_coordinates) {
  auto detail = Texture::create(2, 1, {kWhite, {128, 128, 128, 255}});
  detail->setFilter(TextureFilter::Nearest);
  MeshRenderer& renderer = rectangle({-10, -5, 20, 10}, {1, 1, 0, 1});
  // The second coordinates run from 0 on the left to 1 on the right, so the left half reads the
  // white texel and the right half the grey one.
  const Vector2 uv2s[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  renderer.mesh().setUV2s(uv2s);
  renderer.sharedMaterial()->setDetailTexture(detail);
  SoftwareRenderBackend& drawn = frame();
  EXPECT_TRUE(near(drawn.pixel(50, 50), {255, 255, 0, 255}));
  // The detail multiplies the mesh's colour: full yellow times 128/255 is 128 in red and green,
  // and blue stays at zero.
  EXPECT_TRUE(near(drawn.pixel(150, 50), {128, 128, 0, 255}));
}

TEST_F(SoftwareRendering, a_mesh_without_a_material_draws_nothing) {
  rectangle({-10, -5, 20, 10}, Color::white()).setSharedMaterial(nullptr);
  EXPECT_EQ(frame().pixel(100, 50), kBlack);
}

// Paints the whole screen in its colour, as an interface canvas does.
struct InterfaceFill : Component, InterfaceDrawer {
  Color colour;
  // Drawers run from low to high depth, so the highest ends up on top.
  int depth;
  InterfaceFill(Color c, int d) : colour(c), depth(d) {}
  void drawInterface(ScreenPainter& painter) override { painter.fillScreen(colour); }
  int interfaceDepth() const override { return depth; }
};

// Paints over everything, as the screen fader does.
struct OverlayFill : Component, ScreenOverlayDrawer {
  Color colour;
  explicit OverlayFill(Color c) : colour(c) {}
  void drawOverlay(ScreenPainter& painter) override { painter.fillScreen(colour); }
};

TEST_F(SoftwareRendering, the_interface_draws_over_the_world_and_overlays_over_the_interface) {
  rectangle({-10, -5, 20, 10}, {1, 0, 0, 1});
  GameObject& canvas = engine.world().createObject("Canvas");
  auto& front = canvas.addComponent<InterfaceFill>(Color{0, 1, 0, 1}, 2);
  // The lower depth is added last on purpose. If the order of adding decided, blue would cover
  // green.
  canvas.addComponent<InterfaceFill>(Color{0, 0, 1, 1}, 1);
  EXPECT_TRUE(near(frame().pixel(100, 50), {0, 255, 0, 255})) << "the deeper interface drawer last";

  GameObject& fader = engine.world().createObject("Fader");
  fader.addComponent<OverlayFill>(Color{0, 0, 0, 0.5f});
  // Black at half alpha halves the green beneath it from 255 to 128.
  EXPECT_TRUE(near(frame().pixel(100, 50), {0, 128, 0, 255}));

  // One drawer is switched off by its component and the other through its object. Both must leave
  // the picture and the statistics.
  front.setEnabled(false);
  fader.setActive(false);
  EXPECT_TRUE(near(frame().pixel(100, 50), {0, 0, 255, 255}));
  EXPECT_EQ(renderSystem.lastFrameStatistics().interfaceDrawers, 1);
  EXPECT_EQ(renderSystem.lastFrameStatistics().overlayDrawers, 0);
}

// Paints a square of the screen in its colour, as a card of a canvas does.
struct InterfaceSquare : Component, InterfaceDrawer {
  Rect pixels;
  int depth;
  // The rectangle is in screen pixels with y counting down, unlike the world rectangles of the
  // other helpers.
  InterfaceSquare(Rect r, int d) : pixels(r), depth(d) {}
  void drawInterface(ScreenPainter& painter) override { painter.fillRect(pixels, Color::white()); }
  int interfaceDepth() const override { return depth; }
};

TEST_F(SoftwareRendering, a_blur_behind_softens_the_world_and_the_canvases_below_its_depth_only) {
  rectangle({-10, -5, 10, 10}, Color::white());  // the left half of the screen
  GameObject& canvas = engine.world().createObject("Canvas");
  // The first square has depth 0 and lies below the blur's limit of 1, so it is softened with the
  // world. The second has depth 2 and is painted after the blur.
  canvas.addComponent<InterfaceSquare>(Rect{140, 10, 40, 30}, 0);
  canvas.addComponent<InterfaceSquare>(Rect{120, 60, 40, 30}, 2);
  auto& blur = camera->gameObject().addComponent<BlurBehind>(
      BlurBehind::Settings{.radiusAt1080 = 130, .dim = Color::clear(), .blurredBelowDepth = 1});
  blur.setOn(true);
  SoftwareRenderBackend& drawn = frame();
  EXPECT_TRUE(renderSystem.lastFrameStatistics().bBlurred);
  // The white half ends at pixel 99. Unblurred, pixel 104 would be 0 and pixel 96 would be 255, so
  // both limits show light carried across the edge. The two checks after these do the same around
  // the square that starts at pixel 140.
  EXPECT_GT(drawn.pixel(104, 50).r, 30) << "the world's edge is soft";
  EXPECT_LT(drawn.pixel(96, 50).r, 225);
  EXPECT_GT(drawn.pixel(136, 25).r, 30) << "so is the canvas below the blur's depth";
  EXPECT_LT(drawn.pixel(143, 25).r, 225);
  EXPECT_EQ(drawn.pixel(120, 75), kWhite) << "the canvas above it is sharp to the pixel";
  EXPECT_EQ(drawn.pixel(159, 89), kWhite);
  // Pixel 159 is the sharp square's last column, so the next one must already be darker.
  EXPECT_LT(drawn.pixel(160, 75).r, drawn.pixel(159, 75).r);

  blur.setOn(false);
  // With the blur off, the same places return to their hard values, so nothing of the blurred
  // frame is left over.
  EXPECT_EQ(frame().pixel(104, 50), kBlack);
  EXPECT_EQ(software.pixel(140, 10), kWhite);
}

TEST_F(SoftwareRendering, a_clip_rectangle_keeps_drawing_inside_it) {
  software.beginFrame(kWidth, kHeight, Color::black());
  ScreenPainter painter(software, kWidth, kHeight);
  // The clip covers pixels 10 to 29 both ways. Its far edge at 30 is outside, as the checks on 29
  // and 30 show.
  const Rect clip{10, 10, 20, 20};
  painter.setClipRect(&clip);
  painter.fillScreen(Color::white());
  // A null pointer lifts the clip, so later drawing would reach the whole screen again.
  painter.setClipRect(nullptr);
  software.endFrame();
  EXPECT_EQ(software.pixel(15, 15), kWhite);
  EXPECT_EQ(software.pixel(29, 29), kWhite);
  EXPECT_EQ(software.pixel(30, 15), kBlack);
  EXPECT_EQ(software.pixel(5, 5), kBlack);
}

// The sky and the hills lie over the whole width: in a row that a later
// layer paints whole, nothing drawn before can show, and it is not drawn.
// Each case is drawn over a red layer, in a frame that held white before.
TEST_F(SoftwareRendering, a_layer_painting_whole_rows_hides_what_is_behind_it_and_nothing_else) {
  const Color green{0, 1, 0, 1};
  struct Case {
    const char* name;
    std::vector<Rect> pieces;  // one mesh, in frame pixels
    Color colour;
    // Empty means the layer is drawn without a clip.
    std::optional<Rect> clip;
    int x, y;
    Rgba8 expected;
  };
  // The gap case leaves only column 100 uncovered, which is enough for its rows to need the red
  // layer. The see-through case mixes white and red by halves: red stays at 255, green and blue
  // reach 128. The clip spans pixels 10 to 29, so pixel 100 has to stay red.
  const std::vector<Case> cases = {
      {"rows painted whole", {{0, 0, 200, 50}}, green, {}, 100, 20, {0, 255, 0, 255}},
      {"rows below them", {{0, 0, 200, 50}}, green, {}, 100, 70, kRed},
      {"two pieces meeting", {{0, 0, 80, 50}, {80, 0, 120, 50}}, green, {}, 80, 20, {0, 255, 0, 255}},
      {"a pixel's gap between two pieces", {{0, 0, 100, 50}, {101, 0, 99, 50}}, green, {}, 100, 20, kRed},
      {"a see-through layer", {{0, 0, 200, 50}}, {1, 1, 1, 0.5f}, {}, 100, 20, {255, 128, 128, 255}},
      {"a clipped layer, outside its clip", {{0, 0, 200, 50}}, green, Rect{10, 0, 20, 100}, 100, 20, kRed},
      {"a clipped layer, inside its clip", {{0, 0, 200, 50}}, green, Rect{10, 0, 20, 100}, 20, 20, {0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This frame leaves white behind. A row skipped without being repainted would keep it, and
    // white matches none of the expected colours.
    software.beginFrame(kWidth, kHeight, Color::white());
    software.endFrame();
    software.beginFrame(kWidth, kHeight, Color::black());
    ScreenPainter painter(software, kWidth, kHeight);
    painter.fillScreen({1, 0, 0, 1});
    std::vector<RenderVertex> corners;
    std::vector<int> triangles;
    for (const Rect& piece : c.pieces) {
      // Each piece's indices start after the corners already stored, so the second piece's quad
      // begins at 4.
      const int first = static_cast<int>(corners.size());
      for (const Vector2 at : {Vector2{piece.x, piece.y}, Vector2{piece.xMax(), piece.y},
                               Vector2{piece.xMax(), piece.yMax()}, Vector2{piece.x, piece.yMax()}}) {
        corners.push_back({at, c.colour, {}});
      }
      for (const int corner : kQuadTriangles) triangles.push_back(first + corner);
    }
    // Set only after the red fill, so red covers the whole screen and the clip limits the layer
    // alone.
    if (c.clip) painter.setClipRect(&*c.clip);
    // All pieces go in one call, so whether a row is whole has to be judged over several quads
    // together.
    painter.drawTriangles({corners, triangles});
    painter.setClipRect(nullptr);
    software.endFrame();
    EXPECT_TRUE(near(software.pixel(c.x, c.y), c.expected, 1));
  }
}

// A picture hides what lies behind it only in rows where every texel it
// reads is opaque and its tint is whole. Each case lays a green picture, one
// texel of it clear, over the whole width above a red layer, in a frame that
// held white before: a row wrongly taken as hidden shows the white (blue in
// the pixel) wherever the picture lets anything through.
TEST_F(SoftwareRendering, a_picture_hides_what_is_behind_it_only_where_it_is_opaque) {
  constexpr Rgba8 kGreen{0, 255, 0, 255};
  // 4 x 4 texels over 200 x 80 pixels: each texel row is 20 rows of pixels,
  // each column 50 pixels. Texel (1, 2) is clear.
  std::vector<Rgba8> texels(16, kGreen);
  // This texel covers pixels 50 to 99 across and rows 40 to 59, where the red layer has to show
  // with nearest filtering.
  texels[2 * 4 + 1] = {0, 0, 0, 0};
  struct Case {
    const char* name;
    TextureFilter filter;
    float tintAlpha;
    int x, y;
    // Empty where only the search for leftover white matters and the blended colour itself is not
    // pinned down.
    std::optional<Rgba8> expected;
  };
  // In the linear case row 40 falls at 1.525 in texel steps, between opaque row 1 and row 2 with
  // its clear texel, so it must not count as hiding. The last tint, 254.7 of 255, would round to a
  // full byte, yet a trace of red has to come through.
  const std::vector<Case> cases = {
      {"opaque texel rows", TextureFilter::Nearest, 1, 100, 10, kGreen},
      {"the clear texel's row", TextureFilter::Nearest, 1, 75, 50, kRed},
      {"the same row beside it", TextureFilter::Nearest, 1, 25, 50, kGreen},
      {"a level between an opaque row and the clear texel's", TextureFilter::Linear, 1, 75, 40, {}},
      {"a tint just short of opaque", TextureFilter::Nearest, 254.7f / 255.0f, 100, 10, Rgba8{1, 254, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto picture = Texture::create(4, 4, texels);
    picture->setFilter(c.filter);
    software.beginFrame(kWidth, kHeight, Color::white());
    software.endFrame();
    software.beginFrame(kWidth, kHeight, Color::black());
    ScreenPainter painter(software, kWidth, kHeight);
    painter.fillScreen({1, 0, 0, 1});
    const Color tint{1, 1, 1, c.tintAlpha};
    const std::vector<RenderVertex> corners = {
        {{0, 0}, tint, {0, 0}}, {{200, 0}, tint, {1, 0}}, {{200, 80}, tint, {1, 1}}, {{0, 80}, tint, {0, 1}}};
    painter.drawTriangles({corners, kQuadTriangles, picture.get()});
    software.endFrame();
    if (c.expected) {
      EXPECT_EQ(software.pixel(c.x, c.y), *c.expected);
    }
    // Red and green both have no blue, so any blue in a pixel is white left from the earlier
    // frame. The whole screen is searched, including the rows below the picture, which must show
    // red.
    int whiteShowing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) whiteShowing += software.pixel(x, y).b != 0 ? 1 : 0;
    }
    EXPECT_EQ(whiteShowing, 0);
  }
}

TEST_F(SoftwareRendering, a_screenshot_is_a_png_of_the_screen_size) {
  platform_test::TempFolder folder;
  rectangle({-5, -2.5f, 10, 5}, {1, 0, 0, 1});
  const std::string path = (folder / "GameScreenshot.png").string();
  ASSERT_TRUE(renderSystem.saveScreenshot(path));
  // Read back through SDL_image, so the check is on the file itself. A null result has to stop the
  // test before the size is read.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, kWidth);
  EXPECT_EQ(loaded->h, kHeight);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(renderSystem.backend().frameCount(), 0) << "the screenshot does not pass through the game's back end";
}

TEST_F(SoftwareRendering, a_screenshot_that_cannot_be_written_is_an_error) {
  EXPECT_FALSE(renderSystem.saveScreenshot("/nonexistent-folder/shot.png"));
  // Failure is reported twice over, by the return value and by exactly one logged error.
  EXPECT_EQ(Log::errorCount(), 1u);
}

// A kept frame's file, written beside the game, with a render system that
// can end part way, as it does when the game ends.
class ShownFrameSaving : public ::testing::Test, protected SmallScreen {
 protected:
  // Asks for the next frame to be kept, then runs that frame. The outcome is added to told
  // whenever the render system reports it, which may be after this returns.
  void keepNextFrame(const std::filesystem::path& path) {
    render->saveNextShownFrame(path.string(), [this](bool bSaved) { told.push_back(bSaved); });
    engine.runFrame(1.0 / 60);
  }
  // A file that cannot be read gives a null surface, which counts as no picture. SDL_FreeSurface
  // accepts null, so both outcomes share one path.
  static bool isPictureOfTheScreen(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    const bool bOfTheScreen = loaded && loaded->w == kWidth && loaded->h == kHeight;
    SDL_FreeSurface(loaded);
    return bOfTheScreen;
  }

  platform_test::TempFolder folder;
  std::vector<bool> told;
  // Declared last and so destroyed first: ending the render system may still call back into told
  // and write into the folder. It is optional so that a test can end it early.
  std::optional<RenderSystem> render{std::in_place, engine, std::make_unique<NullRenderBackend>()};
};

TEST_F(ShownFrameSaving, the_frame_kept_is_not_held_for_its_file_which_is_told_at_a_later_frame) {
  rectangle({-5, -2.5f, 10, 5}, {1, 0, 0, 1});
  keepNextFrame(folder / "GameScreenshot.png");
  EXPECT_TRUE(told.empty()) << "the frame kept ends before its file is written";
  // Waits for the pending file and delivers its result, so told and the folder can be checked
  // straight afterwards.
  render->finishSavingShownFrames();
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_TRUE(isPictureOfTheScreen(folder / "GameScreenshot.png"));
  EXPECT_EQ(folder.entryNames(), std::vector<std::string>{"GameScreenshot.png"}) << "no temporary left";
}

TEST_F(ShownFrameSaving, a_frame_kept_as_the_game_ends_is_on_disk_whole_before_it_goes) {
  keepNextFrame(folder / "GameScreenshot.png");
  // Destroying the render system has to complete the file and report it, as no later frame will
  // come to do so.
  render.reset();
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_TRUE(isPictureOfTheScreen(folder / "GameScreenshot.png"));
}

TEST_F(ShownFrameSaving, a_frame_that_cannot_be_written_is_told_as_not_saved_and_is_an_error) {
  keepNextFrame("/nonexistent-folder/shot.png");
  render->finishSavingShownFrames();
  // The callback still comes exactly once when writing fails, carrying false.
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(Log::errorCount(), 1u);
}

TEST_F(SoftwareRendering, the_null_back_end_draws_nothing_while_renderers_still_know_their_bounds) {
  // The cast holds because the fixture builds its render system with a NullRenderBackend.
  auto& null = static_cast<NullRenderBackend&>(renderSystem.backend());
  MeshRenderer& renderer = rectangle({1, 1, 2, 3}, Color::white());
  // A frame run by the engine goes to the render system's own back end, unlike frame(), which
  // draws into software.
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(null.frameCount(), 1);
  EXPECT_EQ(null.trianglesReceived(), 0u);
  EXPECT_EQ(renderer.bounds(), (Rect{1, 1, 2, 3}));
  EXPECT_TRUE(renderer.isVisible());
}

TEST_F(SoftwareRendering, frames_of_the_same_world_are_identical) {
  engine.screen() = {640, 360, 1.0f};  // large enough to be shared between threads
  for (int layer = 0; layer < 4; ++layer) {
    // worldX and worldY fit only the small screen, so plain world units are used here. The tops
    // step down from 3 to 0 and the layers overlap, so a change in drawing order would alter
    // pixels.
    strip(-40, 40, 300, 3.0f - layer, -40, {0.2f * layer, 0.5f, 1, 1});
  }
  // The pixels are copied out because frame() returns the same back end again, and the second
  // drawing overwrites the first.
  const std::vector<Rgba8> first = [&] {
    SoftwareRenderBackend& drawn = frame();
    std::vector<Rgba8> pixels;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) pixels.push_back(drawn.pixel(x, y));
    }
    return pixels;
  }();
  SoftwareRenderBackend& again = frame();
  std::size_t differences = 0;
  for (int y = 0; y < again.height(); ++y) {
    for (int x = 0; x < again.width(); ++x) differences += again.pixel(x, y) != first[y * again.width() + x];
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
