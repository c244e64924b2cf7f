#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class Canvas;

// The rectangle of an interface element inside its parent's rectangle. Each
// edge is its offset plus its anchor times the parent's size: anchors (0, 0)
// to (1, 1) with zero offsets fill the parent, equal anchors pin a fixed-size
// box to one point of it. Interface space has its origin at the lower-left of
// the canvas and y upwards, in canvas units (see Canvas).
//
// The object's Transform gives the element its scale and rotation, both about
// the pivot (a point of the rectangle: (0, 0) lower-left, (1, 1) upper-right)
// and passed down to its children; its local position is not used for layout.
class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return m_AnchorMin; }
  Vector2 anchorMax() const { return m_AnchorMax; }
  void setAnchors(Vector2 anchorMin, Vector2 anchorMax);
  Vector2 pivot() const { return m_Pivot; }
  void setPivot(Vector2 pivot) { m_Pivot = pivot; }
  Vector2 offsetMin() const { return m_OffsetMin; }
  Vector2 offsetMax() const { return m_OffsetMax; }
  void setOffsets(Vector2 offsetMin, Vector2 offsetMax);

  // The same placement told another way: the size beyond what the anchors
  // span, and where the pivot stands from the anchors' own pivot point.
  Vector2 sizeDelta() const { return m_OffsetMax - m_OffsetMin; }
  void setSizeDelta(Vector2 size);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 position);

  // Anchors (0, 0) to (1, 1), pivot at the centre, zero offsets.
  void stretchOverParent();
  // A box of the given size pinned at one point of the parent, with its pivot
  // on that point and standing `position` away from it.
  void pinTo(Vector2 anchor, Vector2 size, Vector2 position = {});

  // This rectangle inside the given parent rectangle.
  Rect rectIn(const Rect& parent) const;
  // This rectangle in its canvas, before any scale or rotation.
  Rect canvasRect() const;
  // From this element's unturned, unscaled rectangle to where the canvas
  // shows it: every scale and rotation on the way, each about its pivot.
  Affine2 toCanvas() const;
  // This element's own scale and rotation, about its pivot, given its
  // rectangle in the canvas: what it adds to its parent's toCanvas().
  Affine2 turnAndScaleIn(const Rect& canvasRect) const;
  // The four corners as shown: lower-left, lower-right, upper-right, upper-left.
  std::array<Vector2, 4> canvasCorners() const;

  // The canvas this element is drawn on (the nearest above it), or none.
  Canvas* canvas() const;

 private:
  Vector2 m_AnchorMin{0.5f, 0.5f};
  Vector2 m_AnchorMax{0.5f, 0.5f};
  Vector2 m_Pivot{0.5f, 0.5f};
  Vector2 m_OffsetMin{-50, -50};
  Vector2 m_OffsetMax{50, 50};
};

// The canvas rectangle of an interface object (a RectTransform's, a canvas's,
// or, for a plain object in between, its parent's), and the map from it to
// the canvas; the whole canvas and no map for an object outside any canvas
// rectangle chain.
Rect interfaceRectOf(const GameObject& object);
Affine2 interfaceToCanvasOf(const GameObject& object);
// The object's rectangle as shown: lower-left, lower-right, upper-right, upper-left.
std::array<Vector2, 4> interfaceCornersOf(const GameObject& object);

}  // namespace engine
