/*
 * Builds a scene's object pools and the spawn managers that draw from them. The banks are made
 * first, then each manager entry becomes a child object of the slope, with one factory component
 * for each of its factory entries. SpawnerBanks carries the pools from the first step to the
 * second, where the entry's kind selects the bank, the art and the draw order. Weights, gaps and
 * angles come from the entries, so a scene is tuned without touching this code.
 */
#include "game/scenes/SpawningScenery.h"

#include "engine/core/GameObject.h"
#include "game/common/PoolObjectBank.h"
#include "game/spawning/SpawnManager.h"
#include "game/spawning/SpawnerArt.h"
#include "game/spawning/SpawnerFactory_Accelerator.h"
#include "game/spawning/SpawnerFactory_Cloud.h"
#include "game/spawning/SpawnerFactory_Coin.h"
#include "game/spawning/SpawnerFactory_SimpleDecor.h"
#include "game/spawning/SpawnerFactory_Sprite.h"
#include "game/spawning/SpawnerFactory_UnicolorTree.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/spawning/Spawner_BirdFlock.h"
#include "game/terrain/Slope.h"

namespace game {
namespace {

// Draw orders around the slope's own. The player's wolf is on the "Ship"
// layer, in front of all of them: nothing on the hills ever hides it.
// Standing decor behind the pickups; clouds in front of them.
constexpr int kDecorBehindPickups = -4;
// Stars, boosts and bird flocks pass no offset and stay at 0, so -4 < 0 < 2 gives the order decor,
// pickups, clouds from back to front.
constexpr int kCloudsInFrontOfPickups = 2;
// A breath of the sky through the clouds.
constexpr engine::Color kCloudColor{1, 1, 1, 0.92f};

// A scene's pools, one per kind.
struct SpawnerBanks {
  engine::Ref<PoolObjectBank> Stars;
  engine::Ref<PoolObjectBank> Boosts;
  engine::Ref<PoolObjectBank> Clouds;
  engine::Ref<PoolObjectBank> Trees;
  engine::Ref<PoolObjectBank> Decor;
  // The flocks only. The single birds' bank is built too but has no member here, since flocks find
  // it by its object's name.
  engine::Ref<PoolObjectBank> BirdFlocks;
};

// Moves the prefab into the bank's definition and returns a reference to the bank component rather
// than to its object, which is what a factory definition takes.
engine::Ref<PoolObjectBank> buildBank(engine::World& world, const char* name, ObjectTemplate prefab, int size) {
  return &world.createObject(name).addComponent<PoolObjectBank>(
      PoolObjectBank::Definition{.PoolObjectPrefab = std::move(prefab), .PoolSizeOnAwake = size});
}

// The birds' bank is the object "PoolBird", where every flock looks for it.
SpawnerBanks buildBanks(engine::World& world, const SpawnerPoolSizes& sizes) {
  buildBank(world, Spawner_BirdFlock::kBirdPoolName, MakeBirdTemplate(), sizes.Birds);
  return {
      .Stars = buildBank(world, "PoolStar", MakeStarTemplate(), sizes.Stars),
      .Boosts = buildBank(world, "PoolBoost", MakeBoostTemplate(), sizes.Boosts),
      .Clouds = buildBank(world, "PoolCloud", MakePlainSpriteTemplate("Cloud"), sizes.Clouds),
      .Trees = buildBank(world, "PoolTree", MakeTreeTemplate(), sizes.Trees),
      .Decor = buildBank(world, "PoolDecor", MakePlainSpriteTemplate("Decor"), sizes.Decor),
      .BirdFlocks = buildBank(world, "PoolBirdFlock", MakeBirdFlockTemplate(), sizes.BirdFlocks),
  };
}

// Leaves out the entry's angles: only the kinds that also go through angleLimits keep to them.
// Setting AngleMax on a star, boost or cloud entry therefore changes nothing.
ISpawnerFactory::Definition factoryDefinition(const engine::Ref<PoolObjectBank>& bank, const SpawnerFactoryEntry& entry,
                                              int sortingOrderOffset = 0) {
  return {
      .PoolObjectBank = bank,
      .NbChancesToBeSelected = entry.NbChancesToBeSelected,
      .DistanceAfterSpawnMin = entry.DistanceAfterSpawnMin,
      .DistanceAfterSpawnMax = entry.DistanceAfterSpawnMax,
      .OffsetZ = 1,
      .SortingOrderOffset = sortingOrderOffset,
  };
}

ITiltedSpawnerFactory::AngleLimits angleLimits(const SpawnerFactoryEntry& entry) {
  return {.AngleMin = entry.AngleMin, .AngleMax = entry.AngleMax};
}

void addFactory(engine::GameObject& manager, const SpawnerBanks& banks, const SpawnerFactoryEntry& entry) {
  // There is no default case, so a new kind needs its own case here; without one its entry would
  // add no factory and the manager would simply never place it.
  switch (entry.Kind) {
    case eSpawnedKind::StarRows:
      manager.addComponent<SpawnerFactory_Coin>(factoryDefinition(banks.Stars, entry));
      break;
    case eSpawnedKind::Boosts:
      manager.addComponent<SpawnerFactory_Accelerator>(factoryDefinition(banks.Boosts, entry));
      break;
    case eSpawnedKind::Clouds:
      manager.addComponent<SpawnerFactory_Cloud>(SpawnerFactory_Cloud::Definition{
          .Factory = factoryDefinition(banks.Clouds, entry, kCloudsInFrontOfPickups),
          .SpawnerSprites = SpawnerArt::Clouds(),
          .Color = kCloudColor,
      });
      break;
    case eSpawnedKind::Trees:
      manager.addComponent<SpawnerFactory_UnicolorTree>(SpawnerFactory_UnicolorTree::Definition{
          .Factory = factoryDefinition(banks.Trees, entry, kDecorBehindPickups),
          .Angles = angleLimits(entry),
          .SpawnerSprites = SpawnerArt::TreeSilhouettes(),
          .SnowSprites = SpawnerArt::TreeSnow(),
          .Palettes = kGameSceneProceduralParams,
      });
      break;
    case eSpawnedKind::RocksAndShrubs:
      manager.addComponent<SpawnerFactory_Sprite>(SpawnerFactory_Sprite::Definition{
          .Factory = factoryDefinition(banks.Decor, entry, kDecorBehindPickups),
          .Angles = angleLimits(entry),
          .SpawnerSprites = SpawnerArt::Decor(),
          .Color = engine::Color::white(),  // drawn in their own colours
      });
      break;
    case eSpawnedKind::BirdFlocks:
      // The bank holds whole flocks, not birds, and the angle limits go in as a second argument
      // instead of inside a definition.
      manager.addComponent<SpawnerFactory_SimpleDecor>(factoryDefinition(banks.BirdFlocks, entry), angleLimits(entry));
      break;
  }
}

}  // namespace

void buildMainSlopeSpawning(engine::World& world, Slope& mainSlope, const SpawnerPoolSizes& pools,
                            const std::vector<SpawnManagerEntry>& managers) {
  // Stays open until the function returns, so banks, managers and factories are all created within
  // one batch.
  engine::World::CreationBatch batch(world);
  // Must come before the loop, as each factory takes its bank from here. The pools are built even
  // when the list of managers is empty.
  const SpawnerBanks banks = buildBanks(world, pools);
  for (const SpawnManagerEntry& entry : managers) {
    engine::GameObject& manager = world.createObject(entry.Name, &mainSlope.gameObject());
    manager.addComponent<SpawnManager>(
        SpawnManager::Definition{.Slope = &mainSlope, .LevelMin = entry.LevelMin, .DeltaX = entry.DeltaX});
    // Factories sit on their manager's own object and share its draw: weights 8 and 1 give the
    // first eight draws in nine.
    for (const SpawnerFactoryEntry& factory : entry.Factories) addFactory(manager, banks, factory);
  }
}

}  // namespace game
