#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/ScreenPainter.h"

namespace engine {

class Canvas;
class Texture;

// What an interface element draws with: rectangles of its own space, mapped
// to the canvas by the element's toCanvas and from the canvas to screen
// pixels here, so that scaled and turned elements draw as they should.
class InterfaceDrawing {
 public:
  InterfaceDrawing(ScreenPainter& painter, const Canvas& canvas);

  // Screen pixels per canvas unit: text is drawn at this many pixels per unit
  // of its size, so it stays sharp at every screen size.
  float pixelsPerUnit() const { return m_PixelsPerUnit; }

  void fillRect(const Affine2& toCanvas, const Rect& rect, Color color);
  // The part of the texture given by uv (texture coordinates, (0, 0) at its
  // top-left) stretched over the rectangle and tinted.
  void drawTexture(const Affine2& toCanvas, const Rect& rect, const Texture& texture, const Rect& uv, Color tint);
  // A point of an element's own space moved to where the nearest whole screen
  // pixel lies, so that pieces of a picture laid edge to edge meet on a pixel
  // boundary and no seam shows between them; a turned element keeps it as is.
  Vector2 pixelSnapped(const Affine2& toCanvas, Vector2 local) const;
  // What follows is drawn only inside the screen's box around these canvas
  // corners; none lets it draw anywhere again.
  void clipTo(const std::array<Vector2, 4>* corners);

 private:
  void drawQuad(const Affine2& toCanvas, const Rect& rect, const Texture* texture, const Rect& uv, Color color);

  ScreenPainter& m_Painter;
  float m_PixelsPerUnit;
  Affine2 m_CanvasToPixels;
};

}  // namespace engine
