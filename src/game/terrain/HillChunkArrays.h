#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game {

// How one slice of a chunk is written: the top strip's thickness and texture
// rows, where the chunk stands, and how deep and high the body and the shade go.
struct HillChunkSliceLook {
  float topLayer = -1;         // thickness of the top strip; the body starts this far below the surface
  float lastUVsX = 0;          // where along the texture the chunk starts, in metres
  float inverseTopLayerTextureHeight = 1;
  engine::Vector2 spriteTopLayerRectYminMax;  // texture rows of the strip's upper and lower edges, in pixels
  float chunkPosY = 0;
  float shadeAboveHeight = 10;
  float bottomDist = 30;
  bool bShadeAboveFlat = true;
};

// The vertex arrays of one chunk's three meshes, allocated for N segments
// (N + 1 slices, two vertices each) and rewritten in place at every build.
// Every mesh is a strip: even vertices are a slice's upper edge, odd ones its
// lower edge, and the triangle list is shared by all strips.
class HillChunkArrays {
 public:
  // Texture repeats per metre along the hills: once every 12.8 m.
  static constexpr float s_InverseTextureSize = 0.078125f;
  static constexpr float kTextureLength = 12.8f;
  // The top strip reaches this far into the body so that no gap shows.
  static constexpr float kTopLayerOverlap = 0.05f;

  // Sizes every array for nbSegments. The shade is one rectangle over the
  // chunk's length when flat, else a strip along the surface.
  void GenerateArrays(int nbSegments, bool bShadeAboveFlat, float chunkLength, float shadeAboveHeight);
  void ResetWritePositions();
  // Writes the slice at local x whose surface is at height y.
  void AddSlice(float x, float y, const HillChunkSliceLook& look);

  int NbSegments() const { return m_NbSegments; }
  int NbVerticesWritten() const { return m_IndexVertices; }

  std::vector<engine::Vector3> m_Vertices;
  std::vector<engine::Vector2> m_UVs;
  std::vector<engine::Color> m_Colors;
  std::vector<int> m_Indices;
  std::vector<int> m_IndicesShadeAboveFlat;
  std::vector<engine::Vector3> m_TopLayerVertices;
  std::vector<engine::Vector2> m_TopLayerUVs;
  std::vector<engine::Vector2> m_TopLayerUVsNoise;
  std::vector<engine::Vector3> m_ShadeAboveVertices;
  std::vector<engine::Vector2> m_ShadeAboveUVs;

 private:
  int m_NbSegments = 0;
  int m_IndexVertices = 0;
  int m_IndexUVs = 0;
  int m_IndexUVsNoise = 0;  // also the colours' write position
  int m_IndexTopLayerVertices = 0;
  int m_IndexTopLayerUVs = 0;
  int m_IndexTopLayerUVsNoise = 0;
  int m_IndexShadeAboveVertices = 0;
  int m_IndexShadeAboveUVs = 0;
};

}  // namespace game
