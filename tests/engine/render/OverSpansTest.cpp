/*
 * Checks the span blenders that handle four pixels at a time against a plain loop that handles
 * one. Each test copies a random frame row, lets the fast function blend into the copy, and works
 * out the same pixels with over and divideBy255. The fast functions return the first pixel they
 * left undone and move the running position or colour on to it, so that a caller can finish the
 * row. Pixels and positions are compared for equality, without a tolerance, because a span drawn
 * partly by each way must show no seam.
 */
#include "engine/render/internal/OverSpans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace {

using engine::SteppedColour;
using engine::Tint;

// What the rasteriser does to one pixel, one pixel at a time: x / 255
// rounded, a premultiplied colour laid over the opaque frame pixel.
int divideBy255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// A channel may not exceed its alpha, as the colour is premultiplied. With 200 in the frame, a
// colour of 100 and an alpha of 128, the frame keeps 200 x 127 / 255, rounded to 100, and the
// result is 200.
std::uint32_t over(std::uint32_t pixel, int r, int g, int b, int a) {
  auto channel = [&](int colour, int shift) {
    const int there = static_cast<int>((pixel >> shift) & 0xFF);
    return static_cast<std::uint32_t>(std::min(255, std::min(colour, a) + divideBy255(there * (255 - a))));
  };
  return 0xFF000000u | channel(r, 16) << 16 | channel(g, 8) << 8 | channel(b, 0);
}

std::vector<std::uint32_t> randomRow(std::mt19937& random, int length) {
  std::vector<std::uint32_t> row(static_cast<std::size_t>(length));
  // The top byte is set because the blending takes the frame as opaque; only the three colour
  // bytes are random.
  for (std::uint32_t& pixel : row) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return row;
}

struct PictureCase {
  std::string name;
  engine::TextureWrap wrap;
  float start, step;
  Tint tint;
  // Texels come in flat patches this many columns wide, as the scenery's
  // flat-shaded pictures do (1: each its own).
  int patch = 1;
  // How far down the picture each pixel steps: 0 for an upright picture,
  // else a slanted one.
  float stepT = 0;
};

// GoogleTest finds this by the type of its argument and prints the case's name in place of its raw
// bytes.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class PictureSpan : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSpan, lays_a_picture_over_the_frame_as_the_pixel_loop_does) {
  const PictureCase& c = GetParam();
  // The seed is fixed, so a failing pixel fails again in the next run.
  std::mt19937 random(7);
  // Clear, opaque and see-through texels, and the faint veil the scenery's
  // pictures spread over their empty parts.
  std::vector<engine::Rgba8> pixels(37 * 5);
  for (engine::Rgba8& texel : pixels) {
    const int kind = static_cast<int>(random() % 4);
    const auto alpha = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? 1 : random() % 256);
    texel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
             static_cast<std::uint8_t>(random()), alpha};
  }
  // A patch runs down every row.
  for (std::size_t i = 0; c.patch > 1 && i < pixels.size(); ++i) {
    const std::size_t column = i % 37;
    // Each texel copies the first row's texel at the start of its patch. With patches of 6, column
    // 14 reads column 12 in every row. The source texel copies itself, so it still has its value
    // when later ones read it.
    pixels[i] = pixels[column - column % static_cast<std::size_t>(c.patch)];
  }
  const auto picture = engine::Texture::create(37, 5, pixels);
  picture->setWrap(c.wrap);
  engine::SampledTexture texture;
  texture.update(*picture);
  constexpr float kStartT = 2.3f;

  const std::vector<std::uint32_t> frame = randomRow(random, 64);
  std::vector<std::uint32_t> fast = frame;
  float s = c.start, t = kStartT;
  // An upright span stays on one row, which is looked up once here; a slanted one also moves t, so
  // it has to find the row for each pixel.
  const int left = c.stepT == 0 ? engine::blendUprightSpanFourAtATime(fast.data(), 3, 60, s, c.step, texture,
                                                                       texture.levelAt(kStartT), c.tint)
                                : engine::blendSlantedSpanFourAtATime(fast.data(), 3, 60, s, t, c.step, c.stepT,
                                                                      texture, c.tint);
  // Starting at 3, thirteen groups of four would end at 55 and fourteen end at 59, so this bound
  // asks for the fourteenth.
  EXPECT_GE(left, 58) << "all but the last pixels four at a time";

  float expectedS = c.start, expectedT = kStartT;
  for (int x = 3; x < left; ++x) {
    const std::uint32_t texel = texture.sample(expectedS, expectedT);
    // Adding the step once per pixel is part of what is checked: start + n x step rounds
    // differently, and the position is compared exactly below.
    expectedS += c.step;
    expectedT += c.stepT;
    // A texel has red in its lowest byte and blue in its third, while a frame pixel has them the
    // other way round, so the channels are picked out one by one.
    const int a = divideBy255(c.tint.a * static_cast<int>(texel >> 24));
    const std::uint32_t expected =
        over(frame[x], divideBy255(c.tint.r * static_cast<int>(texel & 0xFF)),
             divideBy255(c.tint.g * static_cast<int>((texel >> 8) & 0xFF)),
             divideBy255(c.tint.b * static_cast<int>((texel >> 16) & 0xFF)), a);
    ASSERT_EQ(fast[x], expected) << "pixel " << x;
  }
  EXPECT_EQ(s, expectedS) << "the column stands at the first pixel left";
  EXPECT_EQ(t, expectedT) << "and so does the row";
  // The first pixel left must be untouched, or the caller would blend over it twice.
  EXPECT_EQ(fast[left], frame[left]);
}

// The numbers place each span where its name says. Over 56 pixels, "clamped_past_both_edges" runs
// from -4.2 to 40.6 on a picture 37 wide, and "backwards" falls from 36.9 to below 0. A slope of
// 0.07 carries the row from 2.3 to 6.2, past the five there are. With steps of 0.3, a patch of 6
// texels covers about 20 pixels, so whole groups of four share one colour.
INSTANTIATE_TEST_SUITE_P(
    OverSpans, PictureSpan,
    testing::Values(PictureCase{"inside_the_picture", engine::TextureWrap::Clamp, 0.6f, 0.55f, {255, 255, 255, 255}},
                    PictureCase{"shrunk_and_tinted", engine::TextureWrap::Clamp, 0.5f, 0.61f, {90, 200, 30, 210}},
                    PictureCase{"clamped_past_both_edges", engine::TextureWrap::Clamp, -4.2f, 0.8f, {255, 128, 0, 255}},
                    PictureCase{"across_the_seam_of_a_repeating_picture", engine::TextureWrap::Repeat, 25.1f, 0.9f,
                                {160, 160, 160, 160}},
                    PictureCase{"backwards", engine::TextureWrap::Repeat, 36.9f, -0.7f, {255, 255, 255, 255}},
                    PictureCase{"see_through_tint", engine::TextureWrap::Clamp, 1.0f, 0.5f, {10, 20, 30, 40}},
                    PictureCase{"flat_patches", engine::TextureWrap::Clamp, 0.6f, 0.3f, {255, 255, 255, 255}, 6},
                    PictureCase{"flat_patches_tinted", engine::TextureWrap::Repeat, 0.6f, 0.45f, {200, 150, 100, 220},
                                5},
                    PictureCase{"flat_patches_see_through", engine::TextureWrap::Clamp, 2.0f, 0.2f, {70, 70, 70, 70},
                                9},
                    PictureCase{"slanted_down", engine::TextureWrap::Clamp, 0.6f, 0.55f, {255, 255, 255, 255}, 1, 0.03f},
                    PictureCase{"slanted_up_and_tinted", engine::TextureWrap::Clamp, 1.5f, 0.5f, {90, 200, 30, 210}, 1,
                                -0.035f},
                    PictureCase{"slanted_past_the_bottom_of_a_repeating_picture", engine::TextureWrap::Repeat, 25.1f,
                                0.9f, {160, 160, 160, 160}, 1, 0.06f},
                    PictureCase{"slanted_past_the_bottom_edge", engine::TextureWrap::Clamp, -4.2f, 0.8f,
                                {255, 128, 0, 255}, 1, 0.07f},
                    PictureCase{"slanted_flat_patches", engine::TextureWrap::Clamp, 0.6f, 0.3f, {255, 255, 255, 255}, 6,
                                0.02f}),
    [](const testing::TestParamInfo<PictureCase>& shown) { return shown.param.name; });

struct ShadedCase {
  std::string name;
  SteppedColour start, step;
};

void PrintTo(const ShadedCase& c, std::ostream* out) { *out << c.name; }

class ShadedSpan : public testing::TestWithParam<ShadedCase> {};

TEST_P(ShadedSpan, lays_a_stepped_colour_over_the_frame_as_the_pixel_loop_does) {
  const ShadedCase& c = GetParam();
  std::mt19937 random(11);
  const std::vector<std::uint32_t> frame = randomRow(random, 64);
  std::vector<std::uint32_t> fast = frame;
  SteppedColour colour = c.start;
  const int left = engine::blendShadedSpanFourAtATime(fast.data(), 2, 61, colour, c.step);
  // Starting at 2, only a fifteenth group of four gets past 58, so this bound asks for it.
  EXPECT_GE(left, 59);

  SteppedColour expected = c.start;
  // Clamps the byte that is shown and not the running colour. In the case starting at -40 with
  // steps of 4.1, red stays 0 for ten pixels and is 1 at the eleventh; clamping the running value
  // would make it rise at once.
  auto byteOf = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 255.0f)); };
  for (int x = 2; x < left; ++x) {
    ASSERT_EQ(fast[x], over(frame[x], byteOf(expected.r), byteOf(expected.g), byteOf(expected.b), byteOf(expected.a)))
        << "pixel " << x;
    expected = {expected.r + c.step.r, expected.g + c.step.g, expected.b + c.step.b, expected.a + c.step.a};
  }
  EXPECT_EQ(colour.a, expected.a) << "the colour stands at the first pixel left";
  EXPECT_EQ(fast[left], frame[left]);
}

// The last two cases are the ends of the formula: an alpha of 0 gives back the frame's own bytes,
// and an alpha of 255 leaves nothing of them.
INSTANTIATE_TEST_SUITE_P(
    OverSpans, ShadedSpan,
    testing::Values(ShadedCase{"a_mist_fading_out", {200, 210, 220, 230}, {-3.3f, -3.4f, -3.5f, -3.7f}},
                    ShadedCase{"steps_past_the_bytes_are_clamped", {-40, 300, 128, 128}, {4.1f, -6.3f, 0.01f, 2.7f}},
                    ShadedCase{"clear_leaves_the_frame", {0, 0, 0, 0}, {0, 0, 0, 0}},
                    ShadedCase{"opaque_covers_it", {12, 34, 56, 255}, {0.5f, 0.25f, 0.125f, 0}}),
    [](const testing::TestParamInfo<ShadedCase>& shown) { return shown.param.name; });

}  // namespace
