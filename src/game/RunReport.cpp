/*
 * Takes a snapshot of a run by asking the world's singletons and components for their current
 * values. collect() gathers the scene, mode, scores and screen itself and leaves the wolf's counts
 * and the rank text to two helpers. A source that is absent leaves its fields as they were, so the
 * order of the queries does not matter. Collect before the engine quits, because quitting destroys
 * the objects read here.
 */
#include "game/RunReport.h"

#include "engine/core/Engine.h"
#include "game/app/App.h"
#include "game/audio/GameMusic.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "engine/services/OnlineGameService.h"
#include "game/online/GameAchievementManager.h"
#include "game/online/RankFinder.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/ui/pages/UITransitionManager.h"

namespace game {
namespace {

// What the player's wolf did, once the scene has one.
void CollectPlayerWolf(const engine::World& world, RunReport& report) {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  // A controller may have no pawn yet; the wolf's fields then all stay empty together.
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  if (!pawn) return;
  const RunCounts& counts = pawn->Counts();
  // From here a 0 is a real count: a wolf that never crashed reports 0 crashes, not null.
  report.territory = counts.NbLevels;
  report.distanceMetres = counts.DistanceMetres;
  report.maxAltitude = counts.MaxAltitude;
  report.jumps = counts.NbJumps;
  report.greatJumps = counts.NbGreatJump;
  report.fevers = counts.NbTimesInFever;
  report.crashes = counts.NbCrashes;
  report.stars = counts.NbCoinPicked;
  report.boosts = counts.NbBoostPicked;
  report.cloudTouches = counts.NbTouchCloud;
}

// The rank line on screen, else the rank as the game knows it last.
std::optional<std::string> ShownRankText(engine::World& world) {
  for (const RankFinder* rank : world.findComponents<RankFinder>()) {
    // The first active rank line wins, and inactive ones are passed over.
    if (rank->isActiveAndEnabled()) return rank->RankStr();
  }
  return RankFinder::LatestText(world);
}

}  // namespace

RunReport RunReport::collect(engine::Engine& engine) {
  RunReport report;
  report.scene = engine.scenes().activeSceneName();
  if (const GameMode* mode = GameModeManager::Current(engine.world())) report.modeState = GameModeStateName(mode->eGameModeState());
  if (const ScoreManager* score = ScoreManager::Singleton(engine.world())) report.score = score->Score();
  // App is only tested for being there; without it bestScore stays empty.
  if (App::Singleton(engine.world())) report.bestScore = ScoreManager::GetPlayerBestScore(engine.world());
  if (const GameAchievementManager* achievements = GameAchievementManager::Instance(engine.world())) {
    report.objectiveLevel = achievements->GetLevel();
  }
  if (const GameModeManager* manager = GameModeManager::Singleton(engine.world())) {
    report.runsStarted = manager->NbRunsStarted();
    report.runsFinished = manager->NbRunsFinished();
  }
  // The screen shown: the scene's controller that has a UI state.
  for (const UITransitionManager* screens : engine.world().findComponents<UITransitionManager>()) {
    // There is no break, so if two active controllers have the states "A" and "B", in that order,
    // "B" is reported.
    if (screens->isActiveAndEnabled() && !screens->UIState().empty()) report.uiState = screens->UIState();
  }
  // A plain bool, so it is reported as true or false and never as null.
  report.signedIn = engine::OnlineGameService::of(engine.world()).isSignedIn();
  report.rankText = ShownRankText(engine.world());
  CollectPlayerWolf(engine.world(), report);
  // Without music the list stays empty, just as when the music was never held.
  if (const GameMusic* music = GameMusic::Instance(engine.world())) report.musicHeld = music->FlatLevelHolds();
  return report;
}

}  // namespace game
