#include "game/flow/GameModeManager.h"
#include "game/modes/GMTuto.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/SpawningScenery.h"
#include "game/scenes/TerrainScenery.h"
#include "game/spawning/SpawnerTemplates.h"
#include "game/terrain/KG_Tuto.h"
#include "game/tutorial/TutoScreensTemplate.h"

namespace game {

// The tutorial, on its fixed course.
void buildTutorialScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  Game& game = buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and the
  // dead zone under it ---
  Slope& mainSlope = buildMainSlope<KG_Tuto>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{.Restart = &GameModeManager::GoToTuto});
  // --- end of terrain ---

  // --- Scenery: what stands behind the hills (BackgroundScenery.cpp), and
  // the near background hills where the computer-driven wolves run ---
  BackgroundScenery scenery = buildBackgroundScenery(world, mainSlope);
  game.BackgroundSlope(&scenery.PackSlope.gameObject());
  // --- end of scenery ---

  // --- Runner: what the player's wolf slides on, built ahead of it along
  // the main slope, and the thump of its landings ---
  buildSlopePhysics(world, mainSlope, SlopePhysicsDefinition{});
  buildRunEffects(world);
  // --- end of runner ---

  // --- Spawning: decor only along the course, so that nothing distracts
  // from the lesson, and a row of stars on its flat stretch (x 316-346 of
  // KG_Tuto's course, at the height of its start) that bursts when touched,
  // to show what the runs are for. Stars placed once: the course is fixed ---
  buildMainSlopeSpawning(
      world, mainSlope, SpawnerPoolSizes{},
      {
          {.Name = "Clouds",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::Clouds, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 25,
                          .DistanceAfterSpawnMax = 70}}},
          {.Name = "Trees",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::Trees, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 6,
                          .DistanceAfterSpawnMax = 30, .AngleMin = 0, .AngleMax = 14}}},
          {.Name = "RocksAndShrubs",
           .LevelMin = 0,
           .DeltaX = 1,
           .Factories = {{.Kind = eSpawnedKind::RocksAndShrubs, .NbChancesToBeSelected = 1,
                          .DistanceAfterSpawnMin = 15, .DistanceAfterSpawnMax = 45, .AngleMin = 0,
                          .AngleMax = 24}}},
      });
  for (float x = 325; x <= 337; x += 3) BuildPickedStar(world, {x, 0});
  // --- end of spawning ---

  // --- Modes: the tutorial on the main slope, with the player's wolf, the
  // score keeper and the background; R starts it again ---
  buildModeAndBackground<GMTuto>(
      world, GMRun::Definition{.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope}, scenery);
  buildRunShortcutKeys(world, &GameModeManager::GoToTuto);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---

  // --- Tutorial: the balloon that tells the player what to do along the
  // course, and the help page the first crash opens ---
  BuildTutoScreens(world);
  // --- end of tutorial ---
}

}  // namespace game
