#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Texture;

// Immediate drawing in screen pixels ((0, 0) top-left, y downwards) for the
// passes drawn over the world: the interface and the full-screen overlays.
class ScreenPainter {
 public:
  ScreenPainter(RenderBackend& backend, int width, int height)
      : m_Backend(backend), m_Width(width), m_Height(height) {}

  int width() const { return m_Width; }
  int height() const { return m_Height; }
  RenderBackend& backend() const { return m_Backend; }

  void fillRect(const Rect& pixels, Color color, BlendMode blend = BlendMode::Alpha);
  void fillScreen(Color color) { fillRect({0, 0, float(m_Width), float(m_Height)}, color); }
  // A rectangle of a texture (source in texture pixels, from its top-left)
  // stretched over a screen rectangle and tinted.
  void drawTexture(const Texture& texture, const Rect& sourcePixels, const Rect& destinationPixels,
                   Color tint = Color::white(), BlendMode blend = BlendMode::Alpha);
  void drawTriangles(const TriangleBatch& batch) { m_Backend.drawTriangles(batch); }
  void setClipRect(const Rect* pixels) { m_Backend.setClipRect(pixels); }

 private:
  void drawQuad(const Rect& pixels, Color color, const Rect& uv, const Texture* texture, BlendMode blend);

  RenderBackend& m_Backend;
  int m_Width;
  int m_Height;
};

// A component that draws the interface (a canvas) after the world. The render
// system finds every enabled one on an active object each frame and calls
// them by interfaceDepth, lowest first (then in creation order).
class InterfaceDrawer {
 public:
  virtual ~InterfaceDrawer() = default;
  virtual void drawInterface(ScreenPainter& painter) = 0;
  virtual int interfaceDepth() const { return 0; }
};

// A component that paints over everything, interface included (the screen
// fader). Called after the interface by overlayDepth, lowest first.
class ScreenOverlayDrawer {
 public:
  virtual ~ScreenOverlayDrawer() = default;
  virtual void drawOverlay(ScreenPainter& painter) = 0;
  virtual int overlayDepth() const { return 0; }
};

}  // namespace engine
