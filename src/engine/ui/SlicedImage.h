#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The widths of a picture's frame, in the pixels the artist drew.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A picture cut in nine by its border and stretched over its rectangle: the
// corners keep their size, the edges stretch along their length and the middle
// both ways, so that one rounded card draws at every size without its corners
// going out of round. The border is drawn at borderScale canvas units per
// pixel of the picture; a rectangle smaller than the border shrinks the
// corners to fit.
class SlicedImage : public Graphic {
 public:
  SlicedImage(Sprite sprite, SliceBorder border) : Graphic(true), m_Sprite(std::move(sprite)), m_Border(border) {}

  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
  SliceBorder border() const { return m_Border; }
  float borderScale() const { return m_BorderScale; }
  void setBorderScale(float scale) { m_BorderScale = scale; }

  void draw(InterfaceDrawing& drawing) const override;

 private:
  Sprite m_Sprite;
  SliceBorder m_Border;
  float m_BorderScale = 1;
};

}  // namespace engine
