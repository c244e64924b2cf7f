/*
 * Turns rectangles from an element's own space into coloured or textured triangles in screen
 * pixels and hands them to the ScreenPainter. Both fillRect and drawTexture end in drawQuad, which
 * multiplies the element's map by m_CanvasToPixels and sends the quad on whole, or through
 * drawFadedQuad while a side fade is set. The clip and its fade are state: clipTo changes them for
 * the draws that come after it, until its next call.
 */
#include "engine/ui/InterfaceDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

// The negative scale and the height offset flip y: at 2 pixels per unit on a screen 1080 high,
// canvas (10, 20) lands on pixel (20, 1040).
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
  // Rounding each axis alone only works when neither pixel axis mixes x and y, and a zero scale
  // could not be divided out below.
  if (toPixels.b != 0 || toPixels.c != 0 || toPixels.a == 0 || toPixels.d == 0) return local;
  const Vector2 pixel = toPixels.apply(local);
  // Undoes the map after rounding: with a scale of 2 and no offset, x = 10.3 is pixel 20.6, rounds
  // to 21 and comes back as 10.5.
  return {(std::round(pixel.x) - toPixels.tx) / toPixels.a, (std::round(pixel.y) - toPixels.ty) / toPixels.d};
}

void InterfaceDrawing::clipTo(const std::array<Vector2, 4>* corners, float sideFade) {
  // Reset first, so that a fade never outlives the clip it was given with. Each call replaces the
  // last clip; nothing is intersected.
  m_SideFade.reset();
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
  // Set only for a positive fade, because opacityAt divides by the width.
  if (sideFade > 0) m_SideFade = SideFade{box.x, box.xMax(), sideFade * m_PixelsPerUnit};
}

float InterfaceDrawing::SideFade::opacityAt(float x) const {
  // With left 0, right 100 and width 20, x = 10 gives 0.5 * 1 = 0.5, and x = 50 gives 1.
  return clamp01((x - left) / width) * clamp01((right - x) / width);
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
  if (m_SideFade) {
    drawFadedQuad(vertices, texture);
    return;
  }
  m_Painter.drawTriangles({vertices, kQuadTriangles, texture, BlendMode::Alpha});
}

void InterfaceDrawing::drawFadedQuad(const std::array<RenderVertex, 4>& corners, const Texture* texture) {
  const SideFade& fade = *m_SideFade;
  const bool bUpright = corners[0].position.x == corners[3].position.x && corners[1].position.x == corners[2].position.x;
  const float from = corners[0].position.x, to = corners[1].position.x;
  if (!bUpright || from == to) {
    // A turned quad only fades at its corners: near enough for what turns.
    std::array<RenderVertex, 4> faded = corners;
    for (RenderVertex& corner : faded) corner.color.a *= fade.opacityAt(corner.position.x);
    m_Painter.drawTriangles({faded, kQuadTriangles, texture, BlendMode::Alpha});
    return;
  }
  // The quad's own sides, and the ends of both slopes that fall between them.
  std::vector<float> cuts{0, 1};
  // A quad from 0 to 200 with left 50, right 150 and width 50 is cut at 0.25, 0.5, 0.5 and 0.75.
  // The repeated cut only adds a strip of no width.
  for (float x : {fade.left, fade.left + fade.width, fade.right - fade.width, fade.right}) {
    const float t = (x - from) / (to - from);
    if (t > 0 && t < 1) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  // Two corners a cut, lower then upper, and two triangles between cuts.
  std::vector<RenderVertex> vertices;
  std::vector<int> triangles;
  for (float t : cuts) {
    // The first pair runs along the lower edge and the second along the upper, both from the
    // quad's left corners to its right ones.
    for (const auto& [start, end] : {std::pair{corners[0], corners[1]}, std::pair{corners[3], corners[2]}}) {
      RenderVertex vertex{lerp(start.position, end.position, t), start.color, lerp(start.uv, end.uv, t)};
      vertex.color.a *= fade.opacityAt(vertex.position.x);
      vertices.push_back(vertex);
    }
    const int lower = static_cast<int>(vertices.size()) - 2;
    // The first cut has no strip before it. The second has lower = 2 and joins vertices 0 to 3 as
    // triangles 0, 2, 3 and 0, 3, 1.
    if (lower == 0) continue;
    triangles.insert(triangles.end(), {lower - 2, lower, lower + 1, lower - 2, lower + 1, lower - 1});
  }
  m_Painter.drawTriangles({vertices, triangles, texture, BlendMode::Alpha});
}

}  // namespace engine
