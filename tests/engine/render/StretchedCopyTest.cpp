#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"

namespace {

using engine::SoftwareRasterizer;

// A frame of one colour, for the copies below.
void clearTo(SoftwareRasterizer& frame, int width, int height, engine::Color colour) {
  frame.resize(width, height);
  frame.clear(colour);
  frame.finish();
}

TEST(StretchedCopy, a_copy_of_the_frames_size_is_the_frame_row_by_row_at_any_pitch) {
  SoftwareRasterizer frame;
  clearTo(frame, 5, 3, {1, 0, 0});
  std::vector<std::uint32_t> window(8 * 3, 0x12345678u);
  frame.copyScaledTo(window.data(), 5, 3, 8);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(window[y * 8 + x], x < 5 ? 0xFFFF0000u : 0x12345678u) << x << "," << y << ": beyond the row is left";
    }
  }
}

TEST(StretchedCopy, a_larger_window_gets_the_frame_stretched_with_every_pixel_between_its_neighbours) {
  // Left half red, right half blue, drawn at a quarter of a 64 x 36 window.
  SoftwareRasterizer frame;
  frame.resize(16, 9);
  frame.clear({1, 0, 0});
  const std::vector<engine::RenderVertex> right = {{{8, 0}, {0, 0, 1, 1}, {}}, {{16, 0}, {0, 0, 1, 1}, {}},
                                                   {{16, 9}, {0, 0, 1, 1}, {}}, {{8, 9}, {0, 0, 1, 1}, {}}};
  const std::vector<int> corners = {0, 1, 2, 0, 2, 3};
  frame.drawTriangles({right, corners, nullptr, engine::BlendMode::Alpha, false});
  frame.finish();
  std::vector<std::uint32_t> window(64 * 36);
  frame.copyScaledTo(window.data(), 64, 36, 64);

  for (int y = 0; y < 36; ++y) {
    EXPECT_EQ(window[y * 64 + 0], 0xFFFF0000u);
    EXPECT_EQ(window[y * 64 + 63], 0xFF0000FFu);
    std::uint32_t previousRed = 255;
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t pixel = window[y * 64 + x];
      const std::uint32_t red = (pixel >> 16) & 0xFF, blue = pixel & 0xFF;
      EXPECT_EQ(pixel >> 24, 0xFFu);
      EXPECT_NEAR(static_cast<int>(red + blue), 255, 1) << "between red and blue, never darker";
      EXPECT_LE(red, previousRed) << "red fades smoothly into blue across the middle";
      previousRed = red;
    }
  }
  const std::uint32_t middle = window[18 * 64 + 32];
  EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 128, 40) << "half way across, half of each";
}

}  // namespace
