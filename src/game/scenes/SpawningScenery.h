#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace game {

class Slope;

// What lines a game scene's slopes as the wolf runs: the pools of everything
// placed, the spawn managers on a slope, and their factories. Each scene
// decides in its spawning block which managers and factories its slopes
// carry and how they are tuned; the looks are the same everywhere.

// Up-front sizes of the pools: a screen's worth plus the look-ahead and the
// second it takes a spawner left behind to go back, so a run never has to
// make more.
struct SpawnerPoolSizes {
  int Stars = 35;  // up to six or seven rows of five out at once
  int Boosts = 3;
  int Clouds = 10;
  int Trees = 16;
  int Decor = 10;
  int BirdFlocks = 2;
  int Birds = 12;  // two flocks in the air at once
};

// The kinds a factory may place.
enum class eSpawnedKind {
  StarRows,        // a row of five stars at the bottom of a valley
  Boosts,          // a boost at the foot of a slope
  Clouds,          // a cloud along the cloud line
  Trees,           // a snowy conifer standing on the slope
  RocksAndShrubs,  // a boulder, a juniper or a stump under snow
  BirdFlocks,      // a few birds taking off ahead of the screen
};

// One factory of a manager: what it places, its weight in the manager's
// draw, and the gap skipped after a success. Standing kinds (trees, rocks
// and shrubs, bird flocks) also keep to ground no steeper than AngleMax and
// no flatter than AngleMin, in degrees.
struct SpawnerFactoryEntry {
  eSpawnedKind Kind = eSpawnedKind::StarRows;
  int NbChancesToBeSelected = 1;
  float DistanceAfterSpawnMin = 50;  // metres
  float DistanceAfterSpawnMax = 250;
  float AngleMin = 0;
  float AngleMax = 90;
};

// One manager walking the slope, on a child of the slope's object.
struct SpawnManagerEntry {
  std::string Name;
  int LevelMin = 0;  // spawns only once the player's level is above this
  float DeltaX = 1;  // metres between two points offered
  std::vector<SpawnerFactoryEntry> Factories;
};

// The timed run's managers (TimeRunScene.cpp), which the infinite run shares.
std::vector<SpawnManagerEntry> timedRunSpawning();

// The scene's pools, and the managers of its main slope with their factories.
void buildMainSlopeSpawning(engine::World& world, Slope& mainSlope, const SpawnerPoolSizes& pools,
                            const std::vector<SpawnManagerEntry>& managers);

}  // namespace game
