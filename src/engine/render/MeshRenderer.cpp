/*
 * Converts a mesh's vertices to pixels, colours them from the material and submits them for
 * drawing. draw makes a base pass and, when there is a detail texture with usable second
 * coordinates, another pass multiplied over it. Both go through drawPass, which relies on draw
 * having checked the mesh and material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawContext.h"

namespace engine {

Mesh& MeshRenderer::mesh() {
  if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
  return *m_Mesh;
}

Rect MeshRenderer::bounds() const {
  // Without a mesh, an empty rectangle is carried through the transform instead.
  return Affine2::localToWorld(transform()).applyToRect(m_Mesh ? m_Mesh->bounds() : Rect{});
}

void MeshRenderer::draw(DrawContext& context) const {
  if (!m_Mesh || !m_Material || m_Mesh->vertexCount() == 0) return;
  drawPass(context, *m_Material, false);
  if (m_Material->detailTexture() && m_Mesh->uv2sUsable()) drawPass(context, *m_Material, true);
}

void MeshRenderer::drawPass(DrawContext& context, const Material& material, bool detailPass) const {
  const Mesh& mesh = *m_Mesh;
  const Affine2 toPixels = context.worldToPixels() * Affine2::localToWorld(transform());
  const bool hasColours = mesh.colorsUsable();
  const bool hasUVs = mesh.uvsUsable();
  const float detailScale = material.getFloat(Material::kDetailScale, 1.0f);
  const float gradient = clamp01(material.getFloat(Material::kGradientStrength, 0.0f));
  const std::span<const Vector3> positions = mesh.positions();

  std::vector<RenderVertex>& vertices = context.freshVertices();
  vertices.resize(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    RenderVertex& vertex = vertices[i];
    vertex.position = toPixels.apply(positions[i].xy());
    const Vector2 uv = hasUVs ? mesh.uvs()[i] : Vector2{};
    Color colour = tinted(hasColours ? mesh.colors()[i] : Color::white(), material.color());
    // The fade goes by the first coordinates in both passes, so the detail
    // fades with the mesh it darkens.
    colour.a *= 1.0f - gradient * (1.0f - clamp01(uv.y));
    if (detailPass) {
      // White, because the base pass has already applied the colours and multiplying them in again
      // would tint the mesh twice.
      vertex.color = {1, 1, 1, colour.a};
      // Indexing is in range because draw asks for this pass only after uv2sUsable.
      vertex.uv = mesh.uv2s()[i] * detailScale;
    } else {
      vertex.color = colour;
      vertex.uv = uv;
    }
  }
  const Texture* texture = detailPass ? material.detailTexture().get() : material.mainTexture().get();
  context.submit(mesh.triangles(), texture, detailPass ? BlendMode::Multiply : material.blend(), material.smoothEdges());
}

}  // namespace engine
