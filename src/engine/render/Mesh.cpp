/*
 * Holds a mesh's arrays and tells which of them can be drawn. setPositions() refreshes the bounds,
 * while setVertexCount() and writes through the mutable accessors leave them as they were. Lengths
 * may disagree while a mesh is being filled, because they are compared when a usable check is
 * asked for, not when an array is set.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void Mesh::clear() {
  m_Positions.clear();
  m_Colors.clear();
  m_UVs.clear();
  m_UV2s.clear();
  m_Triangles.clear();
  m_Bounds = {};
}

// Surviving entries keep their old values; just the added ones get defaults.
void Mesh::setVertexCount(std::size_t count) {
  m_Positions.resize(count);
  m_Colors.resize(count, Color::white());
  m_UVs.resize(count);
  m_UV2s.resize(count);
}

void Mesh::setPositions(std::span<const Vector3> positions) {
  m_Positions.assign(positions.begin(), positions.end());
  recalculateBounds();
}

void Mesh::setColors(std::span<const Color> colors) { m_Colors.assign(colors.begin(), colors.end()); }
void Mesh::setUVs(std::span<const Vector2> uvs) { m_UVs.assign(uvs.begin(), uvs.end()); }
void Mesh::setUV2s(std::span<const Vector2> uvs) { m_UV2s.assign(uvs.begin(), uvs.end()); }
void Mesh::setTriangles(std::span<const int> indices) { m_Triangles.assign(indices.begin(), indices.end()); }

void Mesh::recalculateBounds() {
  if (m_Positions.empty()) {
    m_Bounds = {};
    return;
  }
  // Starting from the opposite extremes lets the first point set all four sides.
  float left = std::numeric_limits<float>::max(), bottom = left;
  float right = std::numeric_limits<float>::lowest(), top = right;
  for (const Vector3& p : m_Positions) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  m_Bounds = {left, bottom, right - left, top - bottom};
}

bool Mesh::attributeUsable(std::size_t length, const char* attribute) const {
  if (length == m_Positions.size()) return true;
  // An empty array counts as absent and stays silent. One flag serves all three attributes, and
  // clear() does not reset it.
  if (length != 0 && !m_bWarnedMismatch) {
    m_bWarnedMismatch = true;
    Log::warning(format("A mesh of {0} vertices has {1} {2}: they are not drawn", m_Positions.size(), length, attribute));
  }
  return false;
}

bool Mesh::colorsUsable() const { return attributeUsable(m_Colors.size(), "colours"); }
bool Mesh::uvsUsable() const { return attributeUsable(m_UVs.size(), "texture coordinates"); }
bool Mesh::uv2sUsable() const { return attributeUsable(m_UV2s.size(), "second texture coordinates"); }

}  // namespace engine
