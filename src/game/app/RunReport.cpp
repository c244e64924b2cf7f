/*
 * Fills a run report from the game's shared objects, leaving a field as it was made when its
 * source is absent. The mode's state needs two steps, a manager and then a current mode, and
 * either may be missing.
 */
#include "game/app/RunReport.h"

#include "engine/core/Engine.h"
#include "game/app/App.h"
#include "game/flow/GameMode.h"
#include "game/flow/GameModeManager.h"
#include "game/flow/ScoreManager.h"
#include "game/online/GameAchievementManager.h"

namespace game {

RunReport RunReport::collect(engine::Engine& engine) {
  RunReport report;
  report.scene = engine.scenes().activeSceneName();
  if (const GameModeManager* manager = GameModeManager::Singleton()) {
    if (const GameMode* mode = manager->CurrentGameMode()) {
      report.modeState = GameModeStateName(mode->eGameModeState());
    }
  }
  if (const ScoreManager* score = ScoreManager::Singleton()) report.score = score->Score();
  // App is checked because it holds the stored record.
  if (App::Singleton()) report.bestScore = ScoreManager::GetPlayerBestScore();
  if (const GameAchievementManager* achievements = GameAchievementManager::Instance()) {
    report.objectiveLevel = achievements->GetLevel();
  }
  return report;
}

}  // namespace game
