/*
 * Converts a rectangle of texture pixels into world size, pivot-relative bounds and texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

// A scale that is not above zero becomes 100, so size() never divides by zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rectInPixels, Vector2 pivot, float pixelsPerUnit)
    : m_Texture(std::move(texture)),
      m_Rect(rectInPixels),
      m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

Sprite Sprite::whole(std::shared_ptr<Texture> texture, float artPixelsPerUnit, Vector2 pivot) {
  if (!texture) return {};
  const Rect all{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // Must be read before the texture is moved from. A 200-pixel-wide texture at scale 2, with 100
  // art pixels per unit, gets 200 here and is 1 unit wide.
  const float pixelsPerUnit = artPixelsPerUnit * texture->pixelScale();
  return {std::move(texture), all, pivot, pixelsPerUnit};
}

Vector2 Sprite::size() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }

Rect Sprite::localRect() const {
  const Vector2 extent = size();
  // A 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5).
  return {-m_Pivot.x * extent.x, -m_Pivot.y * extent.y, extent.x, extent.y};
}

Rect Sprite::uvRect() const {
  if (!m_Texture) return {};
  const auto width = static_cast<float>(m_Texture->width());
  const auto height = static_cast<float>(m_Texture->height());
  return {m_Rect.x / width, m_Rect.y / height, m_Rect.width / width, m_Rect.height / height};
}

}  // namespace engine
