#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture shown in the world: its size in world units is its
// size in texture pixels divided by pixelsPerUnit, and the pivot is the point
// of it that sits on its object's position.
class Sprite {
 public:
  Sprite() = default;
  // rectInPixels: x, y from the texture's top-left corner, y downwards.
  // pivot: (0, 0) the sprite's lower-left corner as seen in the world, (1, 1)
  // its upper-right. pixelsPerUnit counts texture pixels.
  Sprite(std::shared_ptr<Texture> texture, Rect rectInPixels, Vector2 pivot, float pixelsPerUnit);
  // The whole texture, centred. artPixelsPerUnit counts the pixels the artist
  // drew, so a texture rasterised at scale 2 keeps its size in the world.
  static Sprite whole(std::shared_ptr<Texture> texture, float artPixelsPerUnit = 100.0f,
                      Vector2 pivot = {0.5f, 0.5f});

  bool valid() const { return m_Texture != nullptr; }
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  const Rect& rect() const { return m_Rect; }
  Vector2 pivot() const { return m_Pivot; }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }

  // Size in world units.
  Vector2 size() const;
  // The sprite's rectangle in its object's space (the pivot at the origin).
  Rect localRect() const;
  // Texture coordinates of the rectangle: u0, v0 top-left, u1, v1 bottom-right.
  Rect uvRect() const;

 private:
  std::shared_ptr<Texture> m_Texture;
  Rect m_Rect;
  Vector2 m_Pivot{0.5f, 0.5f};
  float m_PixelsPerUnit = 100.0f;
};

}  // namespace engine
