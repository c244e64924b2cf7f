/*
 * Links the running wolf to the score and the objectives, looking each service up in the world at
 * each call instead of keeping pointers. A gain goes through AddRunScore to the score keeper,
 * which calls back into TellObjectives; that gathers the run's figures afresh, so the objectives
 * see the gain already counted.
 */
#include "game/runner/RunRewards.h"

#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

float AddRunScore(const engine::World& world, float points) {
  ScoreManager* score = ScoreManager::Singleton(world);
  return score ? score->AddScoreAndMultiply(points) : 0;
}

void AddToRunScoreMultiplier(const engine::World& world, float delta) {
  if (ScoreManager* score = ScoreManager::Singleton(world)) score->AddToScoreMultiplier(delta);
}

// The score is filled in before the pawn is looked for, so a scene with a score keeper but no
// player or pawn still reports it, with the other figures left at their defaults.
RunFigures CurrentRunFigures(const engine::World& world) {
  RunFigures figures;
  if (const ScoreManager* score = ScoreManager::Singleton(world)) figures.Score = score->UnroundedScore();
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance(world);
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  if (!pawn) return figures;
  const RunCounts& counts = pawn->Counts();
  figures.Territory = counts.NbLevels;
  figures.TimeInTerritory = counts.TimeInLevel;
  figures.NbGreatJump = counts.NbGreatJump;
  figures.NbUpOnTerritory = counts.NbUpOnCurrentLevel;
  figures.bFeverActive = pawn->bFeverActive();
  figures.TimeInFever = counts.TimeInFever;
  figures.NbTimesInFever = counts.NbTimesInFever;
  figures.NbTouchCloud = counts.NbTouchCloud;
  figures.NbTouchCloudInFever = counts.NbTouchCloudInFever;
  return figures;
}

void TellObjectives(const engine::World& world, ERunMoment moment) {
  // The figures are gathered only when there is an objectives' manager to hear them.
  if (GameAchievementManager* objectives = GameAchievementManager::Instance(world)) {
    objectives->OnRunMoment(moment, CurrentRunFigures(world));
  }
}

}  // namespace game
