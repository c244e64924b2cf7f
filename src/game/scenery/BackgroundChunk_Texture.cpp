/*
 * Builds a strip of equal tiles as a single mesh. What depends only on the number of tiles
 * (indices, picture coordinates, colours) is laid once on creation; CreateRender then fills in the
 * positions from the layer's tile size and uploads everything, so a chunk can be rendered again
 * with another size.
 */
#include "game/scenery/BackgroundChunk_Texture.h"

#include "game/scenery/BackgrounLayer_Texture.h"

namespace game {

void BackgroundChunk_Texture::onCreate() {
  BackgroundChunkDrawnBy::onCreate();
  if (m_Indices.empty()) LayTiles();
}

void BackgroundChunk_Texture::LayTiles() {
  const auto nbVertices = static_cast<std::size_t>(4 * m_NbRepeat);
  m_Vertices.assign(nbVertices, {});
  // The whole picture on every tile, upright: pictures run downwards, so the
  // top corners read its first row.
  m_UVs.resize(nbVertices);
  // The tiles are drawn in the material's colour alone.
  m_Colors.assign(nbVertices, engine::Color::white());
  m_Indices.resize(static_cast<std::size_t>(6 * m_NbRepeat));
  for (int q = 0; q < m_NbRepeat; ++q) {
    const auto v = static_cast<std::size_t>(4 * q);
    m_UVs[v] = {0, 0};
    m_UVs[v + 1] = {0, 1};
    m_UVs[v + 2] = {1, 0};
    m_UVs[v + 3] = {1, 1};
    const int first = 4 * q;
    int* triangles = &m_Indices[static_cast<std::size_t>(6 * q)];
    // Corners run top left, bottom left, top right, bottom right, and both triangles wind
    // clockwise. Tile 1 owns vertices 4 to 7 and gets 4, 6, 5 and 5, 6, 7.
    triangles[0] = first;
    triangles[1] = first + 2;
    triangles[2] = first + 1;
    triangles[3] = first + 1;
    triangles[4] = first + 2;
    triangles[5] = first + 3;
  }
}

void BackgroundChunk_Texture::CreateRender() {
  auto* owner = dynamic_cast<BackgrounLayer_Texture*>(BackgroundLayerOwner());
  engine::MeshRenderer* renderer = Renderer();
  if (!owner || !renderer) return;
  renderer->setSharedMaterial(owner->SharedMaterial());
  owner->SetSortingOrder(*renderer);
  renderer->setEnabled(true);

  const float w = owner->Size().x;
  const float h = owner->Size().y;
  // Kept for GetMaxBoundX, whose answer follows the tile size of the latest CreateRender.
  m_Width = w;
  for (int q = 0; q < m_NbRepeat; ++q) {
    const auto v = static_cast<std::size_t>(4 * q);
    const float left = static_cast<float>(q) * w;
    m_Vertices[v] = {left, h, 0};
    m_Vertices[v + 1] = {left, 0, 0};
    m_Vertices[v + 2] = {left + w, h, 0};
    m_Vertices[v + 3] = {left + w, 0, 0};
  }
  engine::Mesh& mesh = renderer->mesh();
  mesh.clear();
  mesh.setPositions(m_Vertices);
  mesh.setTriangles(m_Indices);
  mesh.setUVs(m_UVs);
  mesh.setColors(m_Colors);
}

float BackgroundChunk_Texture::GetMinBoundX() const { return transform().position().x; }

float BackgroundChunk_Texture::GetMaxBoundX() const {
  // Three tiles 10 wide starting at 5 end at 35.
  return transform().position().x + m_Width * static_cast<float>(m_NbRepeat);
}

}  // namespace game
