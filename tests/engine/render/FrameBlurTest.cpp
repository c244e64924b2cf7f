#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderBackend.h"

namespace {

using engine::Color;

// A frame black on the left half and white on the right.
void drawEdge(engine::SoftwareRenderBackend& backend) {
  backend.beginFrame(200, 100, Color::black());
  const engine::RenderVertex corners[4] = {{{100, 0}, Color::white(), {}},
                                           {{200, 0}, Color::white(), {}},
                                           {{200, 100}, Color::white(), {}},
                                           {{100, 100}, Color::white(), {}}};
  backend.drawTriangles({corners, engine::kQuadTriangles, nullptr, engine::BlendMode::Alpha});
}

TEST(FrameBlur, softens_what_was_drawn_before_it_and_leaves_what_comes_after_sharp) {
  engine::SoftwareRenderBackend backend;
  drawEdge(backend);
  backend.blurFrame({.radiusPixels = 12, .dim = {0, 0, 0, 0}});
  // A sharp white square drawn after the blur, at the bottom left.
  const engine::RenderVertex square[4] = {{{0, 80}, Color::white(), {}},
                                          {{20, 80}, Color::white(), {}},
                                          {{20, 100}, Color::white(), {}},
                                          {{0, 100}, Color::white(), {}}};
  backend.drawTriangles({square, engine::kQuadTriangles, nullptr, engine::BlendMode::Alpha});
  backend.endFrame();
  const int nearEdgeDark = backend.pixel(96, 40).r;
  const int nearEdgeLight = backend.pixel(104, 40).r;
  EXPECT_GT(nearEdgeDark, 40);  // the edge spreads both ways
  EXPECT_LT(nearEdgeLight, 215);
  EXPECT_LT(nearEdgeDark, nearEdgeLight);
  EXPECT_EQ(backend.pixel(5, 40).r, 0);     // far from the edge, as it was
  EXPECT_EQ(backend.pixel(195, 40).r, 255);
  EXPECT_EQ(backend.pixel(10, 90).r, 255);  // drawn after: sharp
}

TEST(FrameBlur, lays_the_dim_veil_over_the_blurred_frame) {
  engine::SoftwareRenderBackend backend;
  drawEdge(backend);
  backend.blurFrame({.radiusPixels = 6, .dim = {0, 0, 0, 0.5f}});
  backend.endFrame();
  EXPECT_NEAR(backend.pixel(195, 50).r, 128, 2);
}

}  // namespace
