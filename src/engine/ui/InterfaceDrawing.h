#pragma once

#include <array>
#include <optional>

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
  // corners, fading out over sideFade canvas units towards the box's left and
  // right edges; none lets it draw anywhere again.
  void clipTo(const std::array<Vector2, 4>* corners, float sideFade = 0);

 private:
  // Where the clip's sides fade what is drawn, in screen pixels.
  struct SideFade {
    float left = 0, right = 0, width = 0;
    // From 0 at either side to 1 once a width inside.
    float opacityAt(float x) const;
  };

  void drawQuad(const Affine2& toCanvas, const Rect& rect, const Texture* texture, const Rect& uv, Color color);
  // An upright quad cut into upright strips where the fade's slope starts or
  // ends, each strip's corners faded as they stand: the opacity is linear
  // across every strip, so the fade comes out exact.
  void drawFadedQuad(const std::array<RenderVertex, 4>& corners, const Texture* texture);

  ScreenPainter& m_Painter;
  std::optional<SideFade> m_SideFade;
  float m_PixelsPerUnit;
  Affine2 m_CanvasToPixels;
};

}  // namespace engine
