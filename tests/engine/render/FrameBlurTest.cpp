/*
 * Checks the frame blur of the software renderer by drawing simple shapes and reading pixels back.
 * A blurred part can be announced with beginBlurredPart before anything is drawn, which lets the
 * backend draw it small, or it can be drawn at full size and blurred by blurFrame alone. Both ways
 * have to look alike, so the main tests run once for each. The order within a frame is beginFrame,
 * the optional announcement, the shapes to soften, blurFrame, the shapes to keep sharp, and
 * endFrame, after which the pixels are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::RenderVertex;
using engine::Rgba8;
using engine::SoftwareRenderBackend;

// The veil has an alpha of 0, so this blur softens the frame without changing its brightness.
constexpr engine::BlurSettings kPlainBlur{.radiusPixels = 12, .dim = {0, 0, 0, 0}};

void quad(SoftwareRenderBackend& backend, float x0, float y0, float x1, float y1, Color colour,
          const engine::Texture* texture = nullptr) {
  // The corners run round the rectangle from the top left, and the texture coordinates stretch a
  // picture once over the whole of it.
  const RenderVertex corners[4] = {{{x0, y0}, colour, {0, 0}},
                                   {{x1, y0}, colour, {1, 0}},
                                   {{x1, y1}, colour, {1, 1}},
                                   {{x0, y1}, colour, {0, 1}}};
  backend.drawTriangles({corners, engine::kQuadTriangles, texture, engine::BlendMode::Alpha});
}

// A frame black on the left half and white on the right.
void drawEdge(SoftwareRenderBackend& backend) {
  backend.beginFrame(200, 100, Color::black());
  quad(backend, 100, 0, 200, 100, Color::white());
}

// Whether the blurred part is announced (and so drawn small) or only blurred
// once drawn at full size.
enum class Part { DrawnSmall, DrawnFullSize };

void startBlurredPart(SoftwareRenderBackend& backend, Part part, const engine::BlurSettings& settings) {
  // For DrawnFullSize nothing is called, and the later blurFrame is the first the backend hears of
  // the blur.
  if (part == Part::DrawnSmall) backend.beginBlurredPart(settings);
}

class BlurredPart : public testing::TestWithParam<Part> {};

TEST_P(BlurredPart, softens_what_was_drawn_before_the_blur_and_leaves_what_comes_after_sharp) {
  SoftwareRenderBackend backend;
  backend.beginFrame(200, 100, Color::black());
  startBlurredPart(backend, GetParam(), kPlainBlur);
  quad(backend, 100, 0, 200, 100, Color::white());
  backend.blurFrame(kPlainBlur);
  quad(backend, 0, 80, 20, 100, Color::white());  // sharp, at the bottom left
  backend.endFrame();
  const int nearEdgeDark = backend.pixel(96, 40).r;
  const int nearEdgeLight = backend.pixel(104, 40).r;
  // The edge lies at x = 100, so pixels 96 and 104 are within the radius of 12 on either side. The
  // bounds mirror each other: at least 40 of 255 must have crossed over both ways.
  EXPECT_GT(nearEdgeDark, 40);  // the edge spreads both ways
  EXPECT_LT(nearEdgeLight, 215);
  EXPECT_LT(nearEdgeDark, nearEdgeLight);
  // Pixels 5 and 195 are about 95 from the edge, far beyond the radius, and must keep their exact
  // values.
  EXPECT_EQ(backend.pixel(5, 40).r, 0);  // far from the edge, as it was
  EXPECT_EQ(backend.pixel(195, 40).r, 255);
  EXPECT_EQ(backend.pixel(10, 90).r, 255);  // drawn after: sharp to the pixel
  // The late quad ends at x = 20, so 19 is its last white column and 20 the first black one. A
  // quad still drawn small and enlarged would smear this border.
  EXPECT_EQ(backend.pixel(19, 99).r, 255);
  EXPECT_EQ(backend.pixel(20, 99).r, 0);
}

TEST_P(BlurredPart, lays_the_dim_veil_over_the_blurred_frame) {
  const engine::BlurSettings veiled{.radiusPixels = 6, .dim = {0, 0, 0, 0.5f}};
  SoftwareRenderBackend backend;
  backend.beginFrame(200, 100, Color::black());
  startBlurredPart(backend, GetParam(), veiled);
  quad(backend, 100, 0, 200, 100, Color::white());
  backend.blurFrame(veiled);
  backend.endFrame();
  // Half a black veil over white leaves 255 x 0.5 = 127.5. The pixel is far enough from the edge
  // for the blur to play no part.
  EXPECT_NEAR(backend.pixel(195, 50).r, 128, 2);
}

INSTANTIATE_TEST_SUITE_P(FrameBlur, BlurredPart, testing::Values(Part::DrawnSmall, Part::DrawnFullSize),
                         [](const testing::TestParamInfo<Part>& part) {
                           return part.param == Part::DrawnSmall ? "drawn_small" : "drawn_full_size";
                         });

// A busy little world behind a page: an edge, a slanted shape, a checked
// picture, a clipped bar and a faint veil, blurred and dimmed.
void drawBusyPart(SoftwareRenderBackend& backend, Part part) {
  // Built on the first call and then shared, so both renderers draw the very same picture.
  static const std::shared_ptr<engine::Texture> checks = [] {
    std::vector<Rgba8> pixels(64);
    // Row plus column is odd on every other texel, which gives the checks. The even ones have an
    // alpha of 160, so blending is tried along with the picture.
    for (int i = 0; i < 64; ++i) pixels[i] = (i / 8 + i % 8) % 2 ? Rgba8{250, 200, 40, 255} : Rgba8{20, 60, 200, 160};
    return engine::Texture::create(8, 8, std::move(pixels));
  }();
  const engine::BlurSettings settings{.radiusPixels = 12, .dim = {0.1f, 0.14f, 0.2f, 0.2f}};
  backend.beginFrame(200, 100, {0.2f, 0.5f, 0.7f, 1});
  startBlurredPart(backend, part, settings);
  quad(backend, 100, 0, 200, 100, Color::white());
  const RenderVertex slant[3] = {{{10, 90}, {1, 0, 0, 1}, {}}, {{90, 10}, {1, 0.5f, 0, 1}, {}}, {{60, 95}, {1, 0, 0, 1}, {}}};
  const int corners[3] = {0, 1, 2};
  backend.drawTriangles({slant, corners, nullptr, engine::BlendMode::Alpha});
  quad(backend, 120, 20, 180, 80, Color::white(), checks.get());
  const engine::Rect clip{30, 0, 40, 100};
  backend.setClipRect(&clip);
  quad(backend, 0, 40, 200, 52, {0, 0.8f, 0.2f, 1});
  // The clip has to be lifted here, or the veil below would cover only the clipped strip and not
  // the whole frame.
  backend.setClipRect(nullptr);
  // An alpha of 0.004 is about 1 of 255, close to the faintest veil a byte can hold, and so the
  // easiest to lose in rounding.
  quad(backend, 0, 0, 200, 100, {1, 1, 1, 0.004f});
  backend.blurFrame(settings);
  backend.endFrame();
}

TEST(FrameBlur, a_part_drawn_small_looks_as_the_same_part_drawn_full_size_and_blurred) {
  SoftwareRenderBackend small, fullSize;
  drawBusyPart(small, Part::DrawnSmall);
  drawBusyPart(fullSize, Part::DrawnFullSize);
  double sum = 0;
  int widest = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Rgba8 a = small.pixel(x, y), b = fullSize.pixel(x, y);
      for (int difference : {a.r - b.r, a.g - b.g, a.b - b.b}) {
        sum += std::abs(difference);
        widest = std::max(widest, std::abs(difference));
      }
    }
  }
  // The two bounds catch different faults. The mean shows a shift of the whole frame, but one
  // channel off by 255 adds only 255 / 60000 = 0.004 to it, so a small shape gone astray has to
  // show in the widest difference.
  EXPECT_LT(sum / (200 * 100 * 3), 2.0) << "the mean difference per channel, out of 255";
  EXPECT_LT(widest, 40) << "no shape lost or moved";
}

TEST(FrameBlur, a_blurred_part_left_open_is_blurred_as_the_frame_ends) {
  SoftwareRenderBackend backend;
  backend.beginFrame(200, 100, Color::black());
  backend.beginBlurredPart(kPlainBlur);
  quad(backend, 100, 0, 200, 100, Color::white());
  // No blurFrame was called, so endFrame itself has to finish the part; the bounds are those of
  // the test with the explicit call.
  backend.endFrame();
  EXPECT_GT(backend.pixel(96, 40).r, 40);
  EXPECT_LT(backend.pixel(104, 40).r, 215);
}

TEST(FrameBlur, a_part_announced_after_drawing_began_is_blurred_at_full_size_with_that_drawing) {
  SoftwareRenderBackend late, fullSize;
  for (SoftwareRenderBackend* backend : {&late, &fullSize}) {
    drawEdge(*backend);
    // The edge is already in the frame at full size, so the announcement comes too late for
    // drawing small, and the result must equal the unannounced one exactly, not just nearly.
    if (backend == &late) backend->beginBlurredPart(kPlainBlur);
    quad(*backend, 0, 0, 20, 20, {1, 0, 0, 1});
    backend->blurFrame(kPlainBlur);
    backend->endFrame();
  }
  // Row 10 crosses both the red square and the black and white edge, so the samples meet both
  // blurred borders.
  for (int x = 0; x < 200; x += 7) EXPECT_EQ(late.pixel(x, 10), fullSize.pixel(x, 10)) << x;
}

}  // namespace
