#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture stretched over its rectangle and tinted by its colour, or, with
// no picture, its rectangle filled with the colour. With preserveAspect the
// picture keeps its proportions, centred in the rectangle.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(Sprite sprite) : Graphic(true), m_Sprite(std::move(sprite)) {}

  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
  bool preserveAspect() const { return m_bPreserveAspect; }
  void setPreserveAspect(bool preserve) { m_bPreserveAspect = preserve; }

  // Where the picture is drawn inside the given rectangle.
  Rect pictureRectIn(const Rect& rect) const;

  void draw(InterfaceDrawing& drawing) const override;

 private:
  Sprite m_Sprite;
  bool m_bPreserveAspect = false;
};

}  // namespace engine
