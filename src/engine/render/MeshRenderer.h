#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with a material at its object's transform. Both are shared:
// a renderer without a mesh of its own gets one from mesh() on first use, and
// a material set on several renderers colours them all. Without a material
// nothing is drawn (its bounds are still known).
class MeshRenderer : public Renderer {
 public:
  // The renderer's mesh, made (empty) the first time it is asked for.
  Mesh& mesh();
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

  const std::shared_ptr<Material>& sharedMaterial() const { return m_Material; }
  void setSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

  // The mesh's last computed bounds carried into the world.
  Rect bounds() const override;
  void draw(DrawContext& context) const override;

 private:
  void drawPass(DrawContext& context, const Material& material, bool detailPass) const;

  std::shared_ptr<Mesh> m_Mesh;
  std::shared_ptr<Material> m_Material;
};

}  // namespace engine
