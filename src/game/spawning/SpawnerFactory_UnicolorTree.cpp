/*
 * Dresses a placed tree for the slope it lands on: picks a silhouette and its matching snow,
 * colours the tree by the kind of slope, then settles the draw order. Sorting comes last and in
 * two steps, because the snow and leaves copy their layer and order from the silhouette, which
 * must already be sorted with the slope.
 */
#include "game/spawning/SpawnerFactory_UnicolorTree.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/spawning/Spawner_Tree.h"
#include "game/spawning/TreeColors.h"
#include "game/terrain/Slope.h"

namespace game {

SpawnerFactory_UnicolorTree::SpawnerFactory_UnicolorTree(Definition definition)
    : ITiltedSpawnerFactory(definition.Factory, definition.Angles),
      m_SpawnerSprites(std::move(definition.SpawnerSprites)),
      m_SnowSprites(std::move(definition.SnowSprites)),
      m_Palettes(definition.Palettes) {}

void SpawnerFactory_UnicolorTree::Dress(Spawner& placed, const SpawnerFactoryArgument& argument) {
  auto* tree = dynamic_cast<Spawner_Tree*>(&placed);
  engine::SpriteRenderer* silhouette = placed.spriteRenderer();
  if (!tree || !silhouette) return;
  if (const engine::Sprite* drawn = DrawSprite(m_SpawnerSprites)) {
    silhouette->setSprite(*drawn);
    // The subtraction needs drawn to point into m_SpawnerSprites itself: the third silhouette
    // gives 2 and takes m_SnowSprites[2]. Where the snow list is shorter than that, the snow keeps
    // the picture it had.
    const auto shape = static_cast<std::size_t>(drawn - m_SpawnerSprites.data());
    if (shape < m_SnowSprites.size()) tree->SnowCoverSprite(m_SnowSprites[shape]);
  }
  const Slope& slope = *argument.slope;
  if (slope.IsMain()) {
    ColorForTerritory(*tree, argument);
  } else {
    ColorLikeBackgroundHills(*tree, slope);
  }
  SortWithSlope(*silhouette, slope);
  SortInFrontOfTrunk(*tree);
}

void SpawnerFactory_UnicolorTree::ColorLikeBackgroundHills(Spawner_Tree& tree, const Slope& slope) const {
  const auto& hills = slope.GetSlopeParams().m_SharedMaterial;
  if (!hills) return;
  tree.spriteRenderer()->setColor(hills->color());
  const auto& leaves = tree.ParticleLeafs();
  if (!leaves.empty() && leaves[0]) leaves[0]->setStartColor(hills->color());
}

// The silhouette turns black first, whatever follows; without a territory, or leaf colours for it,
// the leaves keep their start colours. indexKeypoint must lie within the slope's keypoints.
void SpawnerFactory_UnicolorTree::ColorForTerritory(Spawner_Tree& tree, const SpawnerFactoryArgument& argument) const {
  tree.spriteRenderer()->setColor(engine::Color::black());
  const auto& keypoints = argument.slope->Keypoints();
  const auto& territory = keypoints[static_cast<std::size_t>(argument.indexKeypoint)].slopeParams;
  if (!territory) return;
  const std::optional<TreeLeafColors> colors = TreeLeafColorsFor(*territory, m_Palettes);
  if (!colors) return;
  const auto& leaves = tree.ParticleLeafs();
  if (leaves.size() > 0 && leaves[0]) leaves[0]->setStartColor(colors->First);
  if (leaves.size() > 1 && leaves[1]) leaves[1]->setStartColor(colors->Second);
}

// With the silhouette at order 4, the snow goes to 5 and the leaves to 6, on the same layer. The
// tree must have a silhouette, which Dress checks beforehand.
void SpawnerFactory_UnicolorTree::SortInFrontOfTrunk(Spawner_Tree& tree) {
  const engine::SpriteRenderer& silhouette = *tree.spriteRenderer();
  if (engine::SpriteRenderer* snow = tree.SnowCover()) {
    snow->setSortingLayerName(silhouette.sortingLayerName());
    snow->setSortingOrder(silhouette.sortingOrder() + kSnowOrderAboveTrunk);
  }
  for (const engine::Ref<engine::ParticleEmitter>& leaves : tree.ParticleLeafs()) {
    if (!leaves) continue;
    leaves->setSortingLayerName(silhouette.sortingLayerName());
    leaves->setSortingOrder(silhouette.sortingOrder() + kLeavesOrderAboveTrunk);
  }
}

}  // namespace game
