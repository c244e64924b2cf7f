#pragma once

#include "engine/core/Math.h"
#include "game/scenery/IBackgroundLayerChunk.h"

namespace game {

// A chunked layer of textured tiles: each chunk a strip of tiles of one size,
// every tile the whole picture of the layer's material (a picture drawn to
// tile with itself), the strip's foot on the layer's line.
class BackgrounLayer_Texture : public IBackgroundLayerChunk {
 public:
  struct Definition {
    IBackgroundLayerChunk::Definition Chunks;
    engine::Vector2 Size{10, 10};  // one tile's width and height, in world units
  };

  explicit BackgrounLayer_Texture(Definition definition)
      : IBackgroundLayerChunk(std::move(definition.Chunks)), m_Size(definition.Size) {}

  engine::Vector2 Size() const { return m_Size; }

 private:
  engine::Vector2 m_Size;
};

}  // namespace game
