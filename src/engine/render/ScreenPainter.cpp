/*
 * Turns screen-space rectangles into four-corner, two-triangle batches and hands them straight to
 * the render backend. Plain fills and textured pictures share one quad builder, and differ in
 * whether a texture and its coordinates go along.
 */
#include "engine/render/ScreenPainter.h"

#include "engine/render/Texture.h"

namespace engine {

void ScreenPainter::drawQuad(const Rect& pixels, Color color, const Rect& uv, const Texture* texture, BlendMode blend) {
  // Top-left, top-right, bottom-right, bottom-left: screen rows run downwards
  // as the texture's do.
  const RenderVertex corners[4] = {
      {{pixels.x, pixels.y}, color, {uv.x, uv.y}},
      {{pixels.xMax(), pixels.y}, color, {uv.xMax(), uv.y}},
      {{pixels.xMax(), pixels.yMax()}, color, {uv.xMax(), uv.yMax()}},
      {{pixels.x, pixels.yMax()}, color, {uv.x, uv.yMax()}},
  };
  m_Backend.drawTriangles({corners, kQuadTriangles, texture, blend});
}

void ScreenPainter::fillRect(const Rect& pixels, Color color, BlendMode blend) {
  drawQuad(pixels, color, {}, nullptr, blend);
}

void ScreenPainter::drawTexture(const Texture& texture, const Rect& sourcePixels, const Rect& destinationPixels,
                                Color tint, BlendMode blend) {
  const auto width = static_cast<float>(texture.width());
  const auto height = static_cast<float>(texture.height());
  // Texture pixels become fractions of the texture's size: in a 256 wide texture, a source at x 64
  // with width 32 gives u 0.25 and a u width of 0.125.
  const Rect uv{sourcePixels.x / width, sourcePixels.y / height, sourcePixels.width / width,
                sourcePixels.height / height};
  drawQuad(destinationPixels, tint, uv, &texture, blend);
}

}  // namespace engine
