#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles in an object's own space, with a colour and two sets of texture
// coordinates per vertex. Meshes that change every few frames (the hills) are
// rewritten in place: clear() and the setters keep the storage they have, so
// a mesh rebuilt with the same vertex count allocates nothing.
//
// Missing attributes have defaults when drawn: no colours means white, no
// texture coordinates means (0, 0). Attribute arrays whose length differs from
// the vertex count are ignored, with a warning once per mesh.
class Mesh {
 public:
  // Empties every array, keeping the storage.
  void clear();
  // Resizes every array to count vertices (new colours white, other new
  // entries zero), for writing in place through the mutable accessors.
  void setVertexCount(std::size_t count);
  std::size_t vertexCount() const { return m_Positions.size(); }

  void setPositions(std::span<const Vector3> positions);  // also recomputes the bounds
  void setColors(std::span<const Color> colors);
  void setUVs(std::span<const Vector2> uvs);
  void setUV2s(std::span<const Vector2> uvs);
  // Three vertex numbers per triangle; triangles naming a missing vertex are
  // not drawn.
  void setTriangles(std::span<const int> indices);

  std::span<const Vector3> positions() const { return m_Positions; }
  std::span<const Color> colors() const { return m_Colors; }
  std::span<const Vector2> uvs() const { return m_UVs; }
  std::span<const Vector2> uv2s() const { return m_UV2s; }
  std::span<const int> triangles() const { return m_Triangles; }

  // For writing in place; call recalculateBounds() after moving positions.
  std::vector<Vector3>& mutablePositions() { return m_Positions; }
  std::vector<Color>& mutableColors() { return m_Colors; }
  std::vector<Vector2>& mutableUVs() { return m_UVs; }
  std::vector<Vector2>& mutableUV2s() { return m_UV2s; }
  std::vector<int>& mutableTriangles() { return m_Triangles; }

  void recalculateBounds();
  // The positions' rectangle in the mesh's space, as last computed.
  const Rect& bounds() const { return m_Bounds; }

  // Whether the attribute arrays match the vertex count (warned once if not).
  bool colorsUsable() const;
  bool uvsUsable() const;
  bool uv2sUsable() const;

 private:
  bool attributeUsable(std::size_t length, const char* attribute) const;

  std::vector<Vector3> m_Positions;
  std::vector<Color> m_Colors;
  std::vector<Vector2> m_UVs;
  std::vector<Vector2> m_UV2s;
  std::vector<int> m_Triangles;
  Rect m_Bounds;
  mutable bool m_bWarnedMismatch = false;
};

}  // namespace engine
