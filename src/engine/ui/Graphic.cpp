/*
 * Asks the rectangle, transform and opacity helpers on each call and stores nothing, so fading
 * works on a copy and leaves the graphic's own colour as set.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Graphic::canvasRect() const { return interfaceRectOf(gameObject()); }

Affine2 Graphic::toCanvas() const { return interfaceToCanvasOf(gameObject()); }

Color Graphic::faded(Color color) const {
  color.a *= opacityGroupsAlpha();
  return color;
}

float Graphic::opacityGroupsAlpha() const { return OpacityGroup::effectiveAlpha(gameObject()); }

}  // namespace engine
