#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite at its object's position, rotation and scale, tinted by a
// colour (straight alpha) and optionally mirrored.
class SpriteRenderer : public Renderer {
 public:
  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  bool flipX() const { return m_bFlipX; }
  void setFlipX(bool flip) { m_bFlipX = flip; }
  bool flipY() const { return m_bFlipY; }
  void setFlipY(bool flip) { m_bFlipY = flip; }
  BlendMode blend() const { return m_Blend; }
  void setBlend(BlendMode blend) { m_Blend = blend; }

  Rect bounds() const override;
  void draw(DrawContext& context) const override;

 private:
  // The quad's corners in the object's space with their texture coordinates.
  void corners(Vector2 (&positions)[4], Vector2 (&uvs)[4]) const;
  Rect mirroredLocalRect() const;

  Sprite m_Sprite;
  Color m_Color = Color::white();
  bool m_bFlipX = false;
  bool m_bFlipY = false;
  BlendMode m_Blend = BlendMode::Alpha;
};

}  // namespace engine
