#include "game/modes/GMMenuRun.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/SpawningScenery.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Menu.h"
#include "game/ui/MenuScreenTemplate.h"

namespace game {

// The menu: the player's wolf runs by itself behind the menu screens.
void buildMenuScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  Game& game = buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) ---
  Slope& mainSlope = buildMainSlope<KG_Menu>(world, MainSlopeDefinition{});
  // --- end of terrain ---

  // --- Scenery: what stands behind the hills (BackgroundScenery.cpp), and
  // the near background hills where the computer-driven wolves run ---
  BackgroundScenery scenery = buildBackgroundScenery(world, mainSlope);
  game.BackgroundSlope(&scenery.PackSlope.gameObject());
  // --- end of scenery ---

  // --- Runner: what the player's wolf slides on, built ahead of it along
  // the main slope ---
  buildSlopePhysics(world, mainSlope, SlopePhysicsDefinition{});
  // --- end of runner ---

  // --- Spawning: the menu's hills are a showcase behind the screens, lusher
  // than a run's and with fewer pickups; no boosts, whose prompts would
  // flash over the menu. The zigzags are 10-40 m long and often steep ---
  buildMainSlopeSpawning(
      world, mainSlope, SpawnerPoolSizes{},
      {
          // A row in about every other valley: enough to glint as the wolf runs.
          {.Name = "Pickups",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::StarRows, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 25,
                          .DistanceAfterSpawnMax = 60}}},
          {.Name = "Clouds",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::Clouds, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 20,
                          .DistanceAfterSpawnMax = 60}}},
          // Groves: trees on every gentle stretch, often two or three.
          {.Name = "Trees",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::Trees, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 3,
                          .DistanceAfterSpawnMax = 12, .AngleMin = 0, .AngleMax = 16}}},
          {.Name = "RocksAndShrubs",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::RocksAndShrubs, .NbChancesToBeSelected = 1,
                          .DistanceAfterSpawnMin = 10, .DistanceAfterSpawnMax = 35, .AngleMin = 0,
                          .AngleMax = 24}}},
          // Birds more often than in a run: the menu is looked at, not played.
          {.Name = "Birds",
           .LevelMin = 0,
           .DeltaX = 2,
           .Factories = {{.Kind = eSpawnedKind::BirdFlocks, .NbChancesToBeSelected = 1,
                          .DistanceAfterSpawnMin = 120, .DistanceAfterSpawnMax = 260, .AngleMin = 0,
                          .AngleMax = 30}}},
      });
  // --- end of spawning ---

  // --- Modes: the menu's run on the main slope, with the player's wolf, the
  // score keeper (the leaderboard report after a sign-in) and the
  // background ---
  buildModeAndBackground<GMMenuRun>(
      world, GMRun::Definition{.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope}, scenery);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---

  // --- Screens: the name, the best score, the runs' carousel, the goals and
  // the settings ---
  BuildUIGMMenu(world);
  // --- end of screens ---
}

}  // namespace game
