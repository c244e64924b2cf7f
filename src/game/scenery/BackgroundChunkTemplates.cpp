/*
 * Two factories for scenery chunks: calling one builds a new object in the given world, adds its
 * renderer and then its chunk component, and returns it still without a picture, which the chunk's
 * CreateRender supplies.
 */
#include "game/scenery/BackgroundChunkTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenery/BackgroundChunk_Sprite.h"

namespace game {

ObjectTemplate MakeBackgroundChunkSpriteTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& chunk = world.createObject("BackgroundChunk_Sprite");
    chunk.addComponent<engine::SpriteRenderer>();
    chunk.addComponent<BackgroundChunk_Sprite>();
    return chunk;
  };
}

ObjectTemplate MakeBackgroundChunkTextureTemplate(int nbRepeat) {
  // The tile count is copied into the factory, which can therefore outlive this call.
  return [nbRepeat](engine::World& world) -> engine::GameObject& {
    engine::GameObject& chunk = world.createObject("BackgroundChunk_Texture");
    chunk.addComponent<engine::MeshRenderer>();
    chunk.addComponent<BackgroundChunk_Texture>(nbRepeat);
    return chunk;
  };
}

}  // namespace game
