#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite at its object's position, rotation and scale, tinted by a
// colour (straight alpha) and optionally mirrored. A shared material, when
// given, tints it too: sprites that share one change colour together.
class SpriteRenderer : public Renderer {
 public:
  const Sprite& sprite() const { return m_Sprite; }
  void setSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
  Color color() const { return m_Color; }
  void setColor(Color color) { m_Color = color; }
  const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
  void setSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
  // The colour the sprite is drawn in: its own, times its material's.
  Color drawnColor() const;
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
  std::shared_ptr<Material> m_Material;
  bool m_bFlipX = false;
  bool m_bFlipY = false;
  BlendMode m_Blend = BlendMode::Alpha;
};

}  // namespace engine
