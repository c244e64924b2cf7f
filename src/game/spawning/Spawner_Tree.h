#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/spawning/Spawner.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace game {

// A tree standing on a hill: a silhouette sprite, the snow lying on its
// branches, and leaves that are particle emitters (the first two take the
// colours their factory gives them).
class Spawner_Tree : public Spawner {
 public:
  struct Definition {
    Parts Drawn;  // the silhouette is its SpriteRenderer
    // Drawn over the silhouette, in front of it; may be absent.
    engine::Ref<engine::SpriteRenderer> SnowCover;
  };

  explicit Spawner_Tree(Definition definition);

  void OnMoveFromPool() override;
  void OnMoveToPool() override;

  // The background recolours its hills: the silhouette and the leaves take
  // the hills' colour, and leaves of the old colour are dropped.
  void UpdateColor(engine::Color color);

  // The snow picture matching the silhouette shown.
  void SnowCoverSprite(const engine::Sprite& sprite);
  engine::SpriteRenderer* SnowCover() const { return m_SnowCover.get(); }
  // Every emitter under the tree, in the order of the tree's objects.
  const std::vector<engine::Ref<engine::ParticleEmitter>>& ParticleLeafs() const { return m_ParticleLeafs; }

 protected:
  void onCreate() override;

 private:
  void ShowTree(bool bShow);

  engine::Ref<engine::SpriteRenderer> m_SnowCover;
  std::vector<engine::Ref<engine::ParticleEmitter>> m_ParticleLeafs;
};

}  // namespace game
