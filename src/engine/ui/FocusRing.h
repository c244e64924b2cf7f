#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenPainter.h"

namespace engine {

// The mark on the element the keyboard or the controller has focused: a
// white ring hugging the element's shape with a soft glow around it, gliding
// from one element to the next. Drawn over every canvas, under the screen
// fader. InterfaceInput places it; it lives on an object of its own that
// survives scene loads.
class FocusRing : public Component, public InterfaceDrawer {
 public:
  struct Look {
    float ringUnits = 8;    // canvas units
    float gapUnits = 6;     // between the element's edge and the ring
    float glowUnits = 22;   // how far the glow spreads beyond the ring
    Color ring = Color::white();
    Color glow{0.45f, 0.75f, 1.0f, 0.55f};
    float glideSeconds = 0.12f;
    float fadeSeconds = 0.15f;
  };

  static constexpr int kDepth = 1000;

  const Look& look() const { return m_Look; }
  void setGlowColour(Color colour) { m_Look.glow = colour; }

  // Where the ring should be: around a rectangle of screen pixels (y
  // downwards) with the given corner radius, at so many pixels per canvas unit.
  void aimAt(const Rect& screenRect, float cornerRadiusPixels, float pixelsPerUnit);
  void setShown(bool shown);
  bool isShown() const { return m_bShown; }
  // Glides and fades by the frame's unscaled seconds.
  void advance(float seconds);
  // Where the ring stands now.
  const Rect& shownRect() const { return m_Rect; }

  void drawInterface(ScreenPainter& painter) override;
  int interfaceDepth() const override { return kDepth; }

 private:
  Look m_Look;
  Rect m_Target;
  Rect m_Rect;
  float m_TargetRadius = 0;
  float m_Radius = 0;
  float m_PixelsPerUnit = 1;
  bool m_bShown = false;
  bool m_bPlaced = false;
  float m_Opacity = 0;
};

}  // namespace engine
