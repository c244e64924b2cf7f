/*
 * Draws one randomly picked sprite of the owning layer and reports how far it reaches along x.
 * CreateRender takes scale, order, material and sprites from the layer, and leaves the chunk
 * untouched if the layer, its sprites or the renderer are missing.
 */
#include "game/scenery/BackgroundChunk_Sprite.h"

#include "engine/core/Engine.h"
#include "game/scenery/BackgroundLayer_Sprites.h"

namespace game {

void BackgroundChunk_Sprite::CreateRender() {
  auto* owner = dynamic_cast<BackgroundLayer_Sprites*>(BackgroundLayerOwner());
  engine::SpriteRenderer* renderer = Renderer();
  if (!owner || !renderer || owner->Sprites().empty()) return;
  const float scale = owner->Scale();
  transform().setLocalScale({scale, scale, 1});
  owner->SetSortingOrder(*renderer);
  renderer->setSharedMaterial(owner->SharedMaterial());

  const int count = static_cast<int>(owner->Sprites().size());
  engine::Random& random = engine().cosmeticRandom();
  // Redraws until the sprite differs from the layer's last one, so neighbours vary; a single
  // sprite is exempt, or the loop would not end.
  int index = random.range(0, count);
  while (index == owner->LastSpriteUsed() && count != 1) index = random.range(0, count);
  owner->LastSpriteUsed(index);
  renderer->setSprite(owner->Sprites()[static_cast<std::size_t>(index)]);
  renderer->setEnabled(true);
}

float BackgroundChunk_Sprite::GetMinBoundX() const {
  const engine::SpriteRenderer* renderer = Renderer();
  const float left = renderer ? renderer->sprite().localRect().x : 0;
  return left * Scale() + transform().position().x;
}

float BackgroundChunk_Sprite::GetMaxBoundX() const {
  const engine::SpriteRenderer* renderer = Renderer();
  const float right = renderer ? renderer->sprite().localRect().xMax() : 0;
  // With a right edge of 3, scale 2 and position 10, this gives 16.
  return right * Scale() + transform().position().x;
}

float BackgroundChunk_Sprite::Scale() const {
  const auto* owner = dynamic_cast<const BackgroundLayer_Sprites*>(BackgroundLayerOwner());
  return owner ? owner->Scale() : 1;
}

}  // namespace game
