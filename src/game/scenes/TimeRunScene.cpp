#include "game/flow/GameModeManager.h"
#include "game/modes/GMTimeRun.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/SpawningScenery.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_Run.h"
#include "game/tutorial/CoachingButtons.h"
#include "game/tutorial/TutoInGameTemplate.h"
#include "game/ui/GUIScoreTemplate.h"
#include "game/ui/RunScreensTemplate.h"

namespace game {

// The timed run.
void buildTimeRunScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  Game& game = buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and the
  // dead zone under it ---
  Slope& mainSlope = buildMainSlope<KG_Run>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{.Restart = &GameModeManager::GoToTimeRun});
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

  // --- Spawning: what lines the main slope ahead of the wolf (the managers
  // below), from pools made up front for a screen and the look-ahead ---
  buildMainSlopeSpawning(world, mainSlope, SpawnerPoolSizes{}, timedRunSpawning());
  // --- end of spawning ---

  // --- Modes: the timed run on the main slope, with the player's wolf, the
  // score keeper and the background that counts the territories; the score
  // and time read-out; R plays again; the screens
  // (pause, end of run) ---
  buildModeAndBackground<GMTimeRun>(
      world, GMTimeRun::Definition{
                 .Run = {.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope},
                 .InitialGameTime = 60,  // a minute to reach as far as the wolf can
             },
      scenery);
  BuildGUIScore(world);
  BuildUIGame(world, AddCoachingButtons);
  buildRunShortcutKeys(world, &GameModeManager::GoToTimeRun);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---

  // --- Tutorial: a new player's first run is coached (hints, slow motion);
  // last, so that a returning player's run is built as it always was ---
  BuildTutoInGame(world);
  // --- end of tutorial ---
}

// --- Spawning ---

// Hills are about 25 m from crest to crest (12 to 50), so a good run meets a
// valley every second or so.
std::vector<SpawnManagerEntry> timedRunSpawning() {
  return {
      // Stars and boosts share one walk, so that a boost never lands in a
      // valley the stars already line.
      {.Name = "Pickups",
       .LevelMin = 0,
       .DeltaX = 1,  // a refused point is offered again a metre on: no valley is stepped over
       .Factories = {
           // Eight draws in nine line the next valley; a gap shorter than
           // most hills leaves most valleys lined, and the longer draws skip
           // one now and then so the rows keep a rhythm.
           {.Kind = eSpawnedKind::StarRows, .NbChancesToBeSelected = 8, .DistanceAfterSpawnMin = 8,
            .DistanceAfterSpawnMax = 40},
           // A boost about every ten valleys (ten seconds of a good run), then
           // a breath without stars after it.
           {.Kind = eSpawnedKind::Boosts, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 40,
            .DistanceAfterSpawnMax = 90},
       }},
      // From the third level on, an extra boost every couple of hundred
      // metres: the later objectives ask for long runs.
      {.Name = "HigherLevelBoosts",
       .LevelMin = 2,
       .DeltaX = 1,
       .Factories = {{.Kind = eSpawnedKind::Boosts, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 180,
                      .DistanceAfterSpawnMax = 320}}},
      // A cloud every 35-85 m along the cloud line (clouds are 11-17 m
      // wide): the sky never empties, and there is room to fly between them.
      {.Name = "Clouds",
       .LevelMin = 0,
       .DeltaX = 1,
       .Factories = {{.Kind = eSpawnedKind::Clouds, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 20,
                      .DistanceAfterSpawnMax = 70}}},
      // Trees only where the ground is gentle, which on these hills is the
      // crests and the valley floors; about every other one, so the stars in
      // the valleys stay in the open, and a short gap makes a pair now and then.
      {.Name = "Trees",
       .LevelMin = 0,
       .DeltaX = 1,
       .Factories = {{.Kind = eSpawnedKind::Trees, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 4,
                      .DistanceAfterSpawnMax = 32, .AngleMin = 0, .AngleMax = 14}}},
      // Rocks and shrubs sparser than the trees, on ground a little steeper
      // (a boulder may lean where a tree would not).
      {.Name = "RocksAndShrubs",
       .LevelMin = 0,
       .DeltaX = 1,
       .Factories = {{.Kind = eSpawnedKind::RocksAndShrubs, .NbChancesToBeSelected = 1,
                      .DistanceAfterSpawnMin = 12, .DistanceAfterSpawnMax = 45, .AngleMin = 0, .AngleMax = 24}}},
      // A flock now and then: every 250-450 m, about every quarter of a
      // minute, rising from level ground.
      {.Name = "Birds",
       .LevelMin = 0,
       .DeltaX = 2,
       .Factories = {{.Kind = eSpawnedKind::BirdFlocks, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 250,
                      .DistanceAfterSpawnMax = 450, .AngleMin = 0, .AngleMax = 30}}},
      // From the fifth level on, twice as many: the hills come alive as the
      // player gets better.
      {.Name = "HigherLevelBirds",
       .LevelMin = 4,
       .DeltaX = 2,
       .Factories = {{.Kind = eSpawnedKind::BirdFlocks, .NbChancesToBeSelected = 1, .DistanceAfterSpawnMin = 250,
                      .DistanceAfterSpawnMax = 450, .AngleMin = 0, .AngleMax = 30}}},
  };
}

// --- end of spawning ---

}  // namespace game
