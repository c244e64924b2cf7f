#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/common/ProceduralParams.h"
#include "game/spawning/ITiltedSpawnerFactory.h"

namespace game {

class Spawner_Tree;

// Stands a tree on the slope. On a background slope the whole tree takes the
// hills' own colour; on the main slope its silhouette is black and its first
// two leaf emitters take the territory's leaf colours (TreeColors.h). The
// leaves are drawn in front of the trunk.
class SpawnerFactory_UnicolorTree : public ITiltedSpawnerFactory {
 public:
  struct Definition {
    ISpawnerFactory::Definition Factory;
    AngleLimits Angles;
    std::vector<engine::Sprite> SpawnerSprites;  // the silhouettes, one drawn at random
    // The snow lying on the silhouette of the same index; may be empty.
    std::vector<engine::Sprite> SnowSprites;
    // The background's palettes, which the main slope's leaves are coloured from.
    ProceduralParamsSet Palettes = kGameSceneProceduralParams;
  };

  // Draw orders in front of the silhouette: its snow, then its leaves.
  static constexpr int kSnowOrderAboveTrunk = 1;
  static constexpr int kLeavesOrderAboveTrunk = 2;

  explicit SpawnerFactory_UnicolorTree(Definition definition);

 protected:
  void Dress(Spawner& placed, const SpawnerFactoryArgument& argument) override;

 private:
  void ColorLikeBackgroundHills(Spawner_Tree& tree, const Slope& slope) const;
  void ColorForTerritory(Spawner_Tree& tree, const SpawnerFactoryArgument& argument) const;
  static void SortInFrontOfTrunk(Spawner_Tree& tree);

  std::vector<engine::Sprite> m_SpawnerSprites;
  std::vector<engine::Sprite> m_SnowSprites;
  ProceduralParamsSet m_Palettes;
};

}  // namespace game
