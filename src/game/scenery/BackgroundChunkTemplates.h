#pragma once

#include "game/common/ObjectTemplate.h"
#include "game/scenery/BackgroundChunk_Texture.h"

namespace game {

// The chunks of the background's layers, made by their layer when its pool
// is empty: a sprite of a sprite layer, and a strip of tiles of a tile layer.
ObjectTemplate MakeBackgroundChunkSpriteTemplate();
ObjectTemplate MakeBackgroundChunkTextureTemplate(int nbRepeat = BackgroundChunk_Texture::kNbRepeatDefault);

}  // namespace game
