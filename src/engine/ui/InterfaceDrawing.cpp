#include "engine/ui/InterfaceDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

InterfaceDrawing::InterfaceDrawing(ScreenPainter& painter, const Canvas& canvas)
    : m_Painter(painter), m_PixelsPerUnit(canvas.scaleFactor()) {
  // Canvas units with y upwards to screen pixels with y downwards.
  m_CanvasToPixels = {m_PixelsPerUnit, 0, 0, -m_PixelsPerUnit, 0, static_cast<float>(painter.height())};
}

void InterfaceDrawing::fillRect(const Affine2& toCanvas, const Rect& rect, Color color) {
  drawQuad(toCanvas, rect, nullptr, {}, color);
}

void InterfaceDrawing::drawTexture(const Affine2& toCanvas, const Rect& rect, const Texture& texture, const Rect& uv,
                                   Color tint) {
  drawQuad(toCanvas, rect, &texture, uv, tint);
}

Vector2 InterfaceDrawing::pixelSnapped(const Affine2& toCanvas, Vector2 local) const {
  const Affine2 toPixels = m_CanvasToPixels * toCanvas;
  if (toPixels.b != 0 || toPixels.c != 0 || toPixels.a == 0 || toPixels.d == 0) return local;
  const Vector2 pixel = toPixels.apply(local);
  return {(std::round(pixel.x) - toPixels.tx) / toPixels.a, (std::round(pixel.y) - toPixels.ty) / toPixels.d};
}

void InterfaceDrawing::clipTo(const std::array<Vector2, 4>* corners) {
  if (!corners) {
    m_Painter.setClipRect(nullptr);
    return;
  }
  Vector2 low = m_CanvasToPixels.apply((*corners)[0]), high = low;
  for (Vector2 corner : *corners) {
    const Vector2 pixel = m_CanvasToPixels.apply(corner);
    low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
    high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
  }
  const Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
  m_Painter.setClipRect(&box);
}

void InterfaceDrawing::drawQuad(const Affine2& toCanvas, const Rect& rect, const Texture* texture, const Rect& uv,
                                Color color) {
  if (color.a <= 0 || rect.width == 0 || rect.height == 0) return;
  const Affine2 toPixels = m_CanvasToPixels * toCanvas;
  // Lower-left, lower-right, upper-right, upper-left; the picture's top row
  // (v = uv.y) goes on the rectangle's upper edge.
  const std::array<RenderVertex, 4> vertices = {
      RenderVertex{toPixels.apply({rect.x, rect.y}), color, {uv.x, uv.yMax()}},
      RenderVertex{toPixels.apply({rect.xMax(), rect.y}), color, {uv.xMax(), uv.yMax()}},
      RenderVertex{toPixels.apply({rect.xMax(), rect.yMax()}), color, {uv.xMax(), uv.y}},
      RenderVertex{toPixels.apply({rect.x, rect.yMax()}), color, {uv.x, uv.y}},
  };
  m_Painter.drawTriangles({vertices, kQuadTriangles, texture, BlendMode::Alpha});
}

}  // namespace engine
