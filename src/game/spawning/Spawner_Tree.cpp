/*
 * Takes a tree in and out of its pool: silhouette and snow are shown and hidden together, and the
 * emitters found under it at creation start and stop with them.
 */
#include "game/spawning/Spawner_Tree.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

Spawner_Tree::Spawner_Tree(Definition definition) : Spawner(definition.Drawn), m_SnowCover(definition.SnowCover) {}

// The list is filled once, so an emitter added under the tree later is not played, stopped or
// recoloured here. The tree factory picks emitters by index, so their order matters.
void Spawner_Tree::onCreate() {
  std::vector<engine::ParticleEmitter*> emitters;
  gameObject().collectComponentsInChildren(emitters);
  m_ParticleLeafs.assign(emitters.begin(), emitters.end());
}

void Spawner_Tree::OnMoveFromPool() {
  Spawner::OnMoveFromPool();
  ShowTree(true);
  for (const engine::Ref<engine::ParticleEmitter>& leaves : m_ParticleLeafs) {
    if (leaves) leaves->play();
  }
}

void Spawner_Tree::OnMoveToPool() {
  ShowTree(false);
  for (const engine::Ref<engine::ParticleEmitter>& leaves : m_ParticleLeafs) {
    if (!leaves) continue;
    leaves->stop();
    // Stopping ends the emission; clearing also drops the leaves already out, so none reappear
    // when the tree is used again.
    leaves->clear();
  }
  Spawner::OnMoveToPool();
}

void Spawner_Tree::UpdateColor(engine::Color color) {
  if (engine::SpriteRenderer* silhouette = spriteRenderer()) silhouette->setColor(color);
  for (const engine::Ref<engine::ParticleEmitter>& leaves : m_ParticleLeafs) {
    if (!leaves) continue;
    leaves->setStartColor(color);
    leaves->clear();
  }
}

void Spawner_Tree::SnowCoverSprite(const engine::Sprite& sprite) {
  if (engine::SpriteRenderer* snow = m_SnowCover.get()) snow->setSprite(sprite);
}

void Spawner_Tree::ShowTree(bool bShow) {
  Show(spriteRenderer(), bShow);
  Show(m_SnowCover.get(), bShow);
}

}  // namespace game
