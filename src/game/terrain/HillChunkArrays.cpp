/*
 * Holds the vertex data of a chunk and writes it slice by slice. GenerateArrays sizes everything
 * and fixes the triangle lists, which depend only on the segment count; AddSlice then writes an
 * upper and a lower vertex per slice into each strip. ResetWritePositions must come before each
 * new pass, and a pass may add at most one slice more than there are segments.
 */
#include "game/terrain/HillChunkArrays.h"

#include <cmath>

namespace game {
namespace {

// The lower edge of the body, darkened so the hills read as lit from above.
constexpr engine::Color kBodyBottomColor{0.25f, 0.25f, 0.25f, 1};
// The flat shade starts a little below the lowest ground so no edge shows.
constexpr float kFlatShadeBottom = -5;

// Does no bounds check: the array must already have room for two more entries at position.
template <class T>
void writePair(std::vector<T>& array, int& position, T upper, T lower) {
  array[position] = upper;
  array[position + 1] = lower;
  position += 2;
}

}  // namespace

void HillChunkArrays::GenerateArrays(int nbSegments, bool bShadeAboveFlat, float chunkLength, float shadeAboveHeight) {
  m_NbSegments = nbSegments;
  // Each segment adds two vertices and the first slice two more: 200 segments need 402 vertices
  // and, at six per segment, 1200 indices.
  const std::size_t nbVertices = 2 * static_cast<std::size_t>(nbSegments) + 2;
  m_Vertices.assign(nbVertices, {});
  m_UVs.assign(nbVertices, {});
  m_Colors.assign(nbVertices, engine::Color::white());
  m_TopLayerVertices.assign(nbVertices, {});
  m_TopLayerUVs.assign(nbVertices, {});
  m_TopLayerUVsNoise.assign(nbVertices, {});

  if (bShadeAboveFlat) {
    m_ShadeAboveVertices = {{0, kFlatShadeBottom, 0},
                            {chunkLength, kFlatShadeBottom, 0},
                            {chunkLength, shadeAboveHeight, 0},
                            {0, shadeAboveHeight, 0}};
    // The second coordinate is 1 along the bottom and 0 along the top, as in the strip version
    // written by AddSlice.
    m_ShadeAboveUVs = {{0, 1}, {0, 1}, {0, 0}, {0, 0}};
    m_IndicesShadeAboveFlat = {0, 2, 1, 0, 3, 2};
  } else {
    m_ShadeAboveVertices.assign(nbVertices, {});
    m_ShadeAboveUVs.assign(nbVertices, {});
  }

  m_Indices.resize(6 * static_cast<std::size_t>(nbSegments));
  for (int segment = 0; segment < nbSegments; ++segment) {
    // k is the upper vertex of the segment's right-hand slice. Segment 0 has k = 2 and gives
    // triangles 2, 1, 0 and 2, 3, 1, both wound the same way.
    const int k = 2 * segment + 2;
    int* triangles = &m_Indices[6 * static_cast<std::size_t>(segment)];
    triangles[0] = k;
    triangles[1] = k - 1;
    triangles[2] = k - 2;
    triangles[3] = k;
    triangles[4] = k + 1;
    triangles[5] = k - 1;
  }
  ResetWritePositions();
}

void HillChunkArrays::ResetWritePositions() {
  m_IndexVertices = m_IndexUVs = m_IndexUVsNoise = 0;
  m_IndexTopLayerVertices = m_IndexTopLayerUVs = m_IndexTopLayerUVsNoise = 0;
  m_IndexShadeAboveVertices = m_IndexShadeAboveUVs = 0;
}

void HillChunkArrays::AddSlice(float x, float y, const HillChunkSliceLook& look) {
  // With y = 10, a top layer of 2 and a depth of 70, the body runs from 8 down to -60 and the
  // strip from 10 down to 7.95.
  const float belowTop = y - look.topLayer;
  const float textureX = x + look.lastUVsX;
  const float u = textureX * s_InverseTextureSize;

  writePair(m_TopLayerVertices, m_IndexTopLayerVertices, engine::Vector3{x, y, 0},
            engine::Vector3{x, belowTop - kTopLayerOverlap, 0});
  writePair(m_TopLayerUVsNoise, m_IndexTopLayerUVsNoise, engine::Vector2{textureX, y + look.chunkPosY},
            engine::Vector2{textureX, belowTop + look.chunkPosY});
  writePair(m_TopLayerUVs, m_IndexTopLayerUVs,
            engine::Vector2{u, look.inverseTopLayerTextureHeight * look.spriteTopLayerRectYminMax.x},
            engine::Vector2{u, look.inverseTopLayerTextureHeight * look.spriteTopLayerRectYminMax.y});
  // The flat rectangle was written in full by GenerateArrays and has no room for slices.
  if (!look.bShadeAboveFlat) {
    writePair(m_ShadeAboveVertices, m_IndexShadeAboveVertices,
              engine::Vector3{x, belowTop + look.shadeAboveHeight, 0}, engine::Vector3{x, belowTop, 0});
    writePair(m_ShadeAboveUVs, m_IndexShadeAboveUVs, engine::Vector2{0, 0}, engine::Vector2{0, 1});
  }
  writePair(m_Vertices, m_IndexVertices, engine::Vector3{x, belowTop, 0},
            engine::Vector3{x, y - look.bottomDist, 0});
  writePair(m_Colors, m_IndexUVsNoise, engine::Color::white(), kBodyBottomColor);
  writePair(m_UVs, m_IndexUVs, engine::Vector2{u, 1}, engine::Vector2{u, std::fabs(look.bottomDist - look.topLayer)});
}

}  // namespace game
