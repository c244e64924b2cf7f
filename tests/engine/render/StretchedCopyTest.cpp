/*
 * Tests how a finished software frame is copied into a window buffer of packed 32-bit pixels, with
 * alpha in the top byte, then red, green and blue. A frame is sized, cleared, drawn and finished
 * before copyScaledTo reads it. The tests go from a plain copy with a wider pitch, through a
 * fourfold stretch of two colours, to an uneven stretch compared with a separate bilinear
 * calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>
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
  // Rows are eight pixels apart but only five are copied. The filler matches no colour of the
  // frame, so any write into the three spare pixels shows.
  std::vector<std::uint32_t> window(8 * 3, 0x12345678u);
  // The last argument is the distance between rows, counted in pixels and not in bytes.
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
    // Starts again for each row at the highest level, so the first pixel may hold full red and
    // later ones can only keep or lower it.
    std::uint32_t previousRed = 255;
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t pixel = window[y * 64 + x];
      const std::uint32_t red = (pixel >> 16) & 0xFF, blue = pixel & 0xFF;
      EXPECT_EQ(pixel >> 24, 0xFFu);
      // Mixing pure red and pure blue by weights that add up to one keeps their sum at 255. One
      // level is allowed for rounding.
      EXPECT_NEAR(static_cast<int>(red + blue), 255, 1) << "between red and blue, never darker";
      EXPECT_LE(red, previousRed) << "red fades smoothly into blue across the middle";
      previousRed = red;
    }
  }
  // Window column 32 lies at 32.5 / 4 - 0.5 = 7.625 in the frame, between red column 7 and blue
  // column 8. Red is therefore about 0.375 of 255, or 96, within the 40 allowed around 128.
  const std::uint32_t middle = window[18 * 64 + 32];
  EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 128, 40) << "half way across, half of each";
}

TEST(StretchedCopy, every_pixel_of_a_stretched_copy_blends_its_four_nearest_frame_pixels_by_distance) {
  // A frame of random colours, drawn a pixel at a time, stretched by an uneven factor.
  constexpr int kWidth = 37, kHeight = 11, kCopyWidth = 100, kCopyHeight = 29;
  SoftwareRasterizer frame;
  frame.resize(kWidth, kHeight);
  frame.clear({0, 0, 0});
  // The fixed seed and the generator's standard sequence give the same colours at every run. The
  // braces below evaluate their calls from left to right, so each channel also gets the same
  // number.
  std::mt19937 random(5);
  std::vector<engine::RenderVertex> corners;
  std::vector<int> triangles;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const engine::Color colour{static_cast<float>(random() % 256) / 255, static_cast<float>(random() % 256) / 255,
                                 static_cast<float>(random() % 256) / 255, 1};
      const auto left = static_cast<float>(x), top = static_cast<float>(y);
      // Every frame pixel is a quad of its own with four new corners, so no colour blends into its
      // neighbour.
      const int first = static_cast<int>(corners.size());
      for (const engine::Vector2 at : {engine::Vector2{left, top}, engine::Vector2{left + 1, top},
                                       engine::Vector2{left + 1, top + 1}, engine::Vector2{left, top + 1}}) {
        corners.push_back({at, colour, {}});
      }
      for (const int corner : engine::kQuadTriangles) triangles.push_back(first + corner);
    }
  }
  frame.drawTriangles({corners, triangles, nullptr, engine::BlendMode::Alpha, false});
  frame.finish();
  std::vector<std::uint32_t> copy(kCopyWidth * kCopyHeight);
  frame.copyScaledTo(copy.data(), kCopyWidth, kCopyHeight, kCopyWidth);

  auto channel = [](std::uint32_t pixel, int shift) { return static_cast<float>((pixel >> shift) & 0xFF); };
  // Gives the two frame pixels around copy pixel i and the weight of the second, measured between
  // pixel centres. From 37 to 100, i = 50 lies at 50.5 * 37 / 100 - 0.5 = 18.185, which gives 18,
  // 19 and 0.185. At i = 0 the position is clamped from -0.315 to 0, and at i = 99 both neighbours
  // are pixel 36.
  auto tap = [](int i, int from, int to) {
    const float at = std::clamp((static_cast<float>(i) + 0.5f) * from / to - 0.5f, 0.0f, static_cast<float>(from - 1));
    const int first = std::min(static_cast<int>(at), from - 1);
    return std::tuple{first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
  };
  for (int y = 0; y < kCopyHeight; ++y) {
    const auto [top, bottom, down] = tap(y, kHeight, kCopyHeight);
    for (int x = 0; x < kCopyWidth; ++x) {
      const auto [left, right, across] = tap(x, kWidth, kCopyWidth);
      for (const int shift : {0, 8, 16}) {
        // Neighbours are read from the frame itself and not from the random colours, so rounding
        // while drawing does not count against the copy.
        auto at = [&](int column, int row) { return channel(frame.argb(column, row), shift); };
        const float upper = at(left, top) * (1 - across) + at(right, top) * across;
        const float lower = at(left, bottom) * (1 - across) + at(right, bottom) * across;
        // Blends across in both rows first, then down between them. Three levels of tolerance
        // leave the copy room for coarser arithmetic than these floats.
        EXPECT_NEAR(channel(copy[y * kCopyWidth + x], shift), upper * (1 - down) + lower * down, 3.0f)
            << x << "," << y << " channel at bit " << shift;
      }
      EXPECT_EQ(copy[y * kCopyWidth + x] >> 24, 0xFFu);
    }
  }
}

}  // namespace
