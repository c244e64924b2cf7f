#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/scenery/IBackgroundLayerChunk.h"

namespace game {

// A chunked layer of sprites laid end to end, each chunk a sprite drawn at
// random from the layer's, never the one just used (unless there is only
// one): pictures that join at their edges make a row without seams or
// visible repeats.
class BackgroundLayer_Sprites : public IBackgroundLayerChunk {
 public:
  struct Definition {
    IBackgroundLayerChunk::Definition Chunks;
    std::vector<engine::Sprite> Sprites;  // at least one
    float Scale = 1;
  };

  explicit BackgroundLayer_Sprites(Definition definition)
      : IBackgroundLayerChunk(std::move(definition.Chunks)),
        m_Sprites(std::move(definition.Sprites)),
        m_Scale(definition.Scale) {}

  const std::vector<engine::Sprite>& Sprites() const { return m_Sprites; }
  float Scale() const { return m_Scale; }
  // The sprite given to the latest chunk, or -1 before the first.
  int LastSpriteUsed() const { return m_LastSpriteUsed; }
  void LastSpriteUsed(int index) { m_LastSpriteUsed = index; }

 private:
  std::vector<engine::Sprite> m_Sprites;
  float m_Scale;
  int m_LastSpriteUsed = -1;
};

}  // namespace game
