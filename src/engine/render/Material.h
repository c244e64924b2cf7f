#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

// How a mesh is coloured. Shared between renderers (a territory's hill
// material is used by every chunk of it); a copy is an independent material.
//
// What the back ends honour:
//  - color multiplies the vertex colours and the texture; a material may
//    take its colour from another one (a textured picture drawn in the
//    colour of a plain material), which then colours both;
//  - mainTexture is sampled at the mesh's first texture coordinates;
//  - detailTexture, when set, is multiplied over the result, sampled at the
//    mesh's second texture coordinates times the float "_DetailScale"
//    (default 1): a grain or noise that follows the world, not the strip;
//  - the float "_GradientStrength" (default 0, up to 1) fades the mesh
//    towards its top: each vertex's alpha is multiplied by
//    1 - strength * (1 - v), v being its first texture coordinate's second
//    component (v = 1 keeps full alpha, v = 0 loses the strength);
//  - blend chooses alpha blending or additive light;
//  - smoothEdges (on by default) softens the mesh's outline; off, its
//    edges are hard, for meshes laid edge to edge with others.
// Other named floats are kept for the game's own use and change nothing drawn.
class Material {
 public:
  static constexpr std::string_view kDetailScale = "_DetailScale";
  static constexpr std::string_view kGradientStrength = "_GradientStrength";

  Material() = default;
  explicit Material(Color color) : m_Color(color) {}

  // The colour source's colour while there is one, else the material's own.
  Color color() const { return m_ColorSource ? m_ColorSource->color() : m_Color; }
  void setColor(Color color) { m_Color = color; }
  const std::shared_ptr<const Material>& colorSource() const { return m_ColorSource; }
  void setColorSource(std::shared_ptr<const Material> source) { m_ColorSource = std::move(source); }

  const std::shared_ptr<Texture>& mainTexture() const { return m_MainTexture; }
  void setMainTexture(std::shared_ptr<Texture> texture) { m_MainTexture = std::move(texture); }
  const std::shared_ptr<Texture>& detailTexture() const { return m_DetailTexture; }
  void setDetailTexture(std::shared_ptr<Texture> texture) { m_DetailTexture = std::move(texture); }

  BlendMode blend() const { return m_Blend; }
  void setBlend(BlendMode blend) { m_Blend = blend; }
  bool smoothEdges() const { return m_bSmoothEdges; }
  void setSmoothEdges(bool smooth) { m_bSmoothEdges = smooth; }

  void setFloat(std::string_view name, float value);
  // fallback when the float was never set.
  float getFloat(std::string_view name, float fallback = 0.0f) const;
  bool hasFloat(std::string_view name) const;

 private:
  static constexpr std::size_t kNoFloat = static_cast<std::size_t>(-1);
  std::size_t floatIndex(std::string_view name) const;

  Color m_Color = Color::white();
  std::shared_ptr<const Material> m_ColorSource;
  std::shared_ptr<Texture> m_MainTexture;
  std::shared_ptr<Texture> m_DetailTexture;
  BlendMode m_Blend = BlendMode::Alpha;
  bool m_bSmoothEdges = true;
  std::vector<std::pair<std::string, float>> m_Floats;  // few, so a list beats a map
};

}  // namespace engine
