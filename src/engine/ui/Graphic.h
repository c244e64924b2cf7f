#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

class InterfaceDrawing;

// An element of the interface that shows something in its rectangle: a
// picture, a colour, a text. It is drawn in its colour faded by the opacity
// groups above it. A raycast target catches the pointer: the hit test
// reports it, and what lies below it on screen is covered.
class Graphic : public Component {
 public:
  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  bool raycastTarget() const { return m_bRaycastTarget; }
  void setRaycastTarget(bool target) { m_bRaycastTarget = target; }

  // The element's rectangle in its canvas, before any scale or rotation, and
  // the map that scales and turns it into place.
  Rect canvasRect() const;
  Affine2 toCanvas() const;
  // A colour of this element as it is drawn: faded by the opacity groups.
  Color faded(Color color) const;
  // The fade itself, for an element that fades many colours in one draw.
  float opacityGroupsAlpha() const;

  // Called by the element's canvas, in drawing order.
  virtual void draw(InterfaceDrawing& drawing) const = 0;

 protected:
  explicit Graphic(bool raycastTarget) : m_bRaycastTarget(raycastTarget) {}

 private:
  Color m_Color = Color::white();
  bool m_bRaycastTarget;
};

}  // namespace engine
