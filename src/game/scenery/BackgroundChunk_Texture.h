#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/IBackgroundChunk.h"

namespace game {

// A strip of textured tiles of a tile layer (BackgrounLayer_Texture), each
// tile a quad showing the whole picture of the layer's material, the strip's
// foot at the chunk's place. Its triangles and texture coordinates are laid
// once; taken out of the pool again, only the corners are moved to the
// layer's tile size. Its mesh is rewritten in place.
class BackgroundChunk_Texture : public BackgroundChunkDrawnBy<engine::MeshRenderer> {
 public:
  static constexpr int kNbRepeatDefault = 10;

  explicit BackgroundChunk_Texture(int nbRepeat = kNbRepeatDefault) : m_NbRepeat(nbRepeat) {}

  void CreateRender() override;
  float GetMinBoundX() const override;
  float GetMaxBoundX() const override;

  int NbRepeat() const { return m_NbRepeat; }
  float Width() const { return m_Width; }

 protected:
  void onCreate() override;

 private:
  void LayTiles();

  int m_NbRepeat;
  std::vector<engine::Vector3> m_Vertices;
  std::vector<int> m_Indices;
  std::vector<engine::Vector2> m_UVs;
  std::vector<engine::Color> m_Colors;
  float m_Width = -1;
};

}  // namespace game
