#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenPainter.h"

namespace engine {

class GameObject;
class Graphic;

// The root of a piece of interface laid out for a reference resolution and
// scaled to the screen. Canvas units are the reference resolution's pixels;
// one of them covers scaleFactor() screen pixels, a blend (on a log scale) of
// the width ratio and the height ratio by matchWidthOrHeight: 0 keeps the
// width's proportions, 1 the height's, 0.5 splits the difference. The canvas
// rectangle is the whole screen in canvas units, origin at its lower-left,
// y upwards.
//
// It draws its elements after the world, in hierarchy order (a parent before
// its children, siblings in order, so later ones cover earlier ones), canvases
// by sorting order. A canvas below another one draws on its own.
class Canvas : public Component, public InterfaceDrawer {
 public:
  Vector2 referenceResolution() const { return m_ReferenceResolution; }
  void setReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
  float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  void setMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = clamp01(match); }
  // Expanding, the canvas is never smaller than the reference resolution on
  // either side: the reference fits whole in any window shape, and the
  // extra room of a wider or taller window is added to the other side.
  bool expands() const { return m_bExpand; }
  void setExpand(bool expand) { m_bExpand = expand; }
  // An expanding canvas with a portrait reference (none at first) expands
  // from whichever of its two references the window shows larger, so that
  // a tall window's interface scales from its short side instead of fitting
  // the wide reference's width; isPortrait() tells its layout which it is.
  Vector2 portraitReference() const { return m_PortraitReference; }
  void setPortraitReference(Vector2 resolution) { m_PortraitReference = resolution; }
  bool isPortrait() const;
  // A player's larger interface: the canvas's own scale times this (1 at
  // first), so that its elements grow and its room in canvas units shrinks.
  float interfaceScale() const { return m_InterfaceScale; }
  void setInterfaceScale(float scale) { m_InterfaceScale = scale > 0 ? scale : 1; }
  int sortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }

  // Screen pixels per canvas unit, for the current screen.
  float scaleFactor() const;
  static float scaleFactorFor(Vector2 screenPixels, Vector2 referenceResolution, float matchWidthOrHeight);
  // The largest scale at which a reference fits whole in the screen.
  static float fittingScale(Vector2 screenPixels, Vector2 referenceResolution);
  Vector2 size() const;
  Rect rect() const { return {0, 0, size().x, size().y}; }

  // Screen pixels have their origin at the top-left and y downwards.
  Vector2 screenToCanvas(Vector2 screenPixel) const;
  Vector2 canvasToScreen(Vector2 canvasPoint) const;

  // The canvas an object of the interface is drawn on: the nearest at or above it.
  static Canvas* of(const GameObject& object);

  // The enabled elements on active objects of this canvas, in drawing order.
  std::vector<Graphic*> graphicsInDrawOrder() const;

  void drawInterface(ScreenPainter& painter) override;
  int interfaceDepth() const override { return m_SortingOrder; }

 private:
  Vector2 screenSize() const;

  Vector2 m_ReferenceResolution{1920, 1080};
  Vector2 m_PortraitReference{};
  float m_MatchWidthOrHeight = 0.5f;
  bool m_bExpand = false;
  float m_InterfaceScale = 1;
  int m_SortingOrder = 0;
};

}  // namespace engine
