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
