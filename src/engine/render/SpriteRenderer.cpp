/*
 * Draws a sprite as a textured quad. The corners are built in the object's space, mirrored there,
 * then carried to pixels by one combined transform, while bounds() takes the same mirrored
 * rectangle only as far as the world. Both therefore have to mirror in the same way.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawContext.h"

namespace engine {

void SpriteRenderer::corners(Vector2 (&positions)[4], Vector2 (&uvs)[4]) const {
  const Rect local = m_Sprite.localRect();
  const Rect uv = m_Sprite.uvRect();
  // Lower-left, lower-right, upper-right, upper-left; the picture's rows run
  // downwards, so the sprite's bottom is the larger v.
  positions[0] = {local.x, local.y};
  positions[1] = {local.xMax(), local.y};
  positions[2] = {local.xMax(), local.yMax()};
  positions[3] = {local.x, local.yMax()};
  uvs[0] = {uv.x, uv.yMax()};
  uvs[1] = {uv.xMax(), uv.yMax()};
  uvs[2] = {uv.xMax(), uv.y};
  uvs[3] = {uv.x, uv.y};
  // Mirroring turns the picture about the pivot, where the object stands.
  for (Vector2& p : positions) p = {m_bFlipX ? -p.x : p.x, m_bFlipY ? -p.y : p.y};
}

Rect SpriteRenderer::mirroredLocalRect() const {
  Rect local = m_Sprite.localRect();
  // Negating swaps the two ends, so the old right end becomes the new left one: a span from -1 to
  // 3 becomes -3 to 1, with its width unchanged.
  if (m_bFlipX) local.x = -local.xMax();
  if (m_bFlipY) local.y = -local.yMax();
  return local;
}

Rect SpriteRenderer::bounds() const {
  const Affine2 toWorld = Affine2::localToWorld(transform());
  return toWorld.applyToRect(m_Sprite.valid() ? mirroredLocalRect() : Rect{});
}

Color SpriteRenderer::drawnColor() const { return m_Material ? tinted(m_Color, m_Material->color()) : m_Color; }

void SpriteRenderer::draw(DrawContext& context) const {
  if (!m_Sprite.valid()) return;
  const Color colour = drawnColor();
  // The product applies to local points, so the object's transform acts first and the view's
  // second.
  const Affine2 toPixels = context.worldToPixels() * Affine2::localToWorld(transform());
  Vector2 positions[4], uvs[4];
  corners(positions, uvs);
  std::vector<RenderVertex>& vertices = context.freshVertices();
  // The vertices keep the order set by corners(), because kQuadTriangles refers to them by number.
  for (int i = 0; i < 4; ++i) vertices.push_back({toPixels.apply(positions[i]), colour, uvs[i]});
  context.submit(kQuadTriangles, m_Sprite.texture().get(), m_Blend);
}

}  // namespace engine
