#include "game/flow/GameModeManager.h"
#include "game/modes/GMInfiniteRun.h"
#include "game/prompts/GUIPromptTemplate.h"
#include "game/scenes/ModeScenery.h"
#include "game/scenes/RunnerScenery.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/SpawningScenery.h"
#include "game/scenes/TerrainScenery.h"
#include "game/terrain/KG_InfiniteRun.h"
#include "game/tutorial/CoachingButtons.h"
#include "game/ui/GUIScoreTemplate.h"
#include "game/ui/RunScreensTemplate.h"

namespace game {

// The infinite run, through random territories.
void buildInfiniteRunScene(engine::World& world) {
  // --- Flow: the scene's controller, tuned as every game scene's ---
  Game& game = buildGameController(world, gameSceneControllerTuning());
  // --- end of flow ---

  // --- Terrain: the main slope (its tuning in TerrainScenery.h) and the
  // dead zone under it ---
  Slope& mainSlope = buildMainSlope<KG_InfiniteRun>(world, MainSlopeDefinition{});
  buildDeadZone(world, DeadZoneDefinition{.Restart = &GameModeManager::GoToInfiniteRun});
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

  // --- Spawning: as in the timed run (TimeRunScene.cpp): the same hills and
  // the same rhythm of stars, boosts and decor, without the clock ---
  buildMainSlopeSpawning(world, mainSlope, SpawnerPoolSizes{}, timedRunSpawning());
  // --- end of spawning ---

  // --- Modes: the infinite run on the main slope, with the player's wolf,
  // the score keeper and the background that counts the territories; the
  // score read-out (no clock); R plays again; the pause screens ---
  buildModeAndBackground<GMInfiniteRun>(
      world, GMRun::Definition{.PlayerPrefab = playerWolfPrefab(), .MainSlope = &mainSlope}, scenery);
  BuildGUIScore(world);
  BuildUIInfiniteRun(world, AddCoachingButtons);
  buildRunShortcutKeys(world, &GameModeManager::GoToInfiniteRun);
  // --- end of modes ---

  // --- Prompts: the messages flashed over the game (territories, points,
  // goals), on their own canvas ---
  BuildGUIPrompt(world);
  // --- end of prompts ---
}

}  // namespace game
