#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture stretched over its rectangle and tinted by its colour, or, with
// no picture, its rectangle filled with the colour. With preserveAspect the
// picture keeps its proportions, centred in the rectangle. With a slice
// border (nine-slice), the picture's corners keep their size and only its
// edges and middle stretch: a card or a pill of any size from one drawing.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(Sprite sprite) : Graphic(true), m_Sprite(std::move(sprite)) {}

  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
  bool preserveAspect() const { return m_bPreserveAspect; }
  void setPreserveAspect(bool preserve) { m_bPreserveAspect = preserve; }
  // The width of the picture's unstretched border, in the drawing's own
  // pixels (canvas units as drawn); 0 stretches the whole picture.
  float sliceBorder() const { return m_SliceBorder; }
  void setSliceBorder(float artPixels) { m_SliceBorder = artPixels; }

  // Where the picture is drawn inside the given rectangle.
  Rect pictureRectIn(const Rect& rect) const;

  void draw(InterfaceDrawing& drawing) const override;

 private:
  void drawSliced(InterfaceDrawing& drawing, const Rect& rect, Color shown) const;

  Sprite m_Sprite;
  bool m_bPreserveAspect = false;
  float m_SliceBorder = 0;
};

}  // namespace engine
