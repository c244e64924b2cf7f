#pragma once

#include <span>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// A colour multiplied channel by channel by a tint.
inline constexpr Color tinted(Color colour, Color tint) {
  return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, colour.a * tint.a};
}

// What a renderer needs to draw itself: the map from world units to frame
// pixels, the back end, and scratch arrays reused from one renderer to the
// next so that a frame allocates nothing once it has warmed up.
class DrawContext {
 public:
  DrawContext(RenderBackend& backend, const Affine2& worldToPixels)
      : m_Backend(backend), m_WorldToPixels(worldToPixels) {}

  RenderBackend& backend() const { return m_Backend; }
  const Affine2& worldToPixels() const { return m_WorldToPixels; }

  // Emptied scratch arrays for one batch (valid until the next call).
  std::vector<RenderVertex>& freshVertices() {
    m_Vertices.clear();
    return m_Vertices;
  }
  std::vector<int>& freshIndices() {
    m_Indices.clear();
    return m_Indices;
  }
  // Sends the scratch vertices to the back end, with the scratch indices or others.
  void submit(const Texture* texture, BlendMode blend) { submit(m_Indices, texture, blend); }
  void submit(std::span<const int> indices, const Texture* texture, BlendMode blend, bool smoothOuterEdges = true) {
    m_Backend.drawTriangles({m_Vertices, indices, texture, blend, smoothOuterEdges});
  }

 private:
  RenderBackend& m_Backend;
  Affine2 m_WorldToPixels;
  std::vector<RenderVertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace engine
