#include "game/runner/RunRewards.h"

#include "game/flow/ScoreManager.h"
#include "game/online/GameAchievementManager.h"

namespace game {

float AddRunScore(float points) {
  ScoreManager* score = ScoreManager::Singleton();
  return score ? score->AddScoreAndMultiply(points) : 0;
}

void AddToRunScoreMultiplier(float delta) {
  if (ScoreManager* score = ScoreManager::Singleton()) score->AddToScoreMultiplier(delta);
}

void ReportAchievement(EGameAchievement achievement) {
  if (GameAchievementManager* achievements = GameAchievementManager::Instance()) achievements->Unlock(achievement);
}

}  // namespace game
