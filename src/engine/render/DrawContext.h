#pragma once

#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/RenderBackend.h"

namespace engine {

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
  // Sends the scratch arrays to the back end.
  void submit(const Texture* texture, BlendMode blend) {
    m_Backend.drawTriangles({m_Vertices, m_Indices, texture, blend});
  }

 private:
  RenderBackend& m_Backend;
  Affine2 m_WorldToPixels;
  std::vector<RenderVertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace engine
