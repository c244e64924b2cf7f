#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/scenery/IBackgroundChunk.h"

namespace game {

// One sprite of a sprite layer (BackgroundLayer_Sprites), at the layer's
// scale, drawn with the layer's material; its left edge is its place, so its
// pictures have their pivot on their left edge.
class BackgroundChunk_Sprite : public BackgroundChunkDrawnBy<engine::SpriteRenderer> {
 public:
  void CreateRender() override;
  float GetMinBoundX() const override;
  float GetMaxBoundX() const override;

 private:
  float Scale() const;  // the layer's
};

}  // namespace game
