/*
 * Adds up the run's gains, keeps the finished runs' scores, and passes results on to the stored
 * record and the leaderboard. The score builds up unrounded and is rounded only when read through
 * Score(). A finished run must go through RecordScore before ReportScore, which sends the last
 * recorded score and not the running one.
 */
#include "game/runner/ScoreManager.h"

#include "engine/services/OnlineGameService.h"
#include "game/app/App.h"
#include "game/common/Rounding.h"
#include "game/online/GPGSTundrel.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/RunRewards.h"

namespace game {

void ScoreManager::onDestroy() {
  world().services().withdraw(*this);
}

// The run's own part starts at 0, so gains are multiplied by the objectives' level alone until
// AddToScoreMultiplier raises it.
void ScoreManager::NewScore() {
  m_Score = 0;
  m_ScoreMultiplier = 0;
}

float ScoreManager::ScoreMultiplier() const {
  const GameAchievementManager* achievements = GameAchievementManager::Instance(world());
  // The two parts add up: an own part of 2 and a level of 3 make 5, so 10 points bring 50.
  return m_ScoreMultiplier + static_cast<float>(achievements ? achievements->GetScoreMultiplier() : 0);
}

float ScoreManager::AddScoreAndMultiply(float points) {
  // Read once: an objective unlocked by this gain must not change it.
  const float multiplier = ScoreMultiplier();
  m_Score += multiplier * points;
  // Told after the sum has grown, because the objectives' figures read the score back from here.
  TellObjectives(world(), ERunMoment::ScoreGained);
  return multiplier * points;
}

int ScoreManager::Score() const { return RoundHalfToEven(m_Score); }

void ScoreManager::RecordScore() { m_Scores.push_back(Score()); }

int ScoreManager::LastScore() const { return m_Scores.empty() ? -1 : m_Scores.back(); }

int ScoreManager::GetPlayerBestScore(const engine::World& world) {
  const App* app = App::Singleton(world);
  return app ? app->Data().Score.BestScore : 0;
}

bool ScoreManager::AddScoreToPlayerBestScore(const engine::World& world, int newScore) {
  App* app = App::Singleton(world);
  // An equal score does not count as a new best, and nothing is saved for it.
  if (!app || newScore <= app->Data().Score.BestScore) return false;
  app->Data().Score.BestScore = newScore;
  app->Save();
  return true;
}

void ScoreManager::OnSocialSignedIn(bool bSignedIn) {
  if (bSignedIn) ReportScore({});
}

void ScoreManager::ReportScore(DelOnScoreReported delOnScoreReported) const {
  engine::OnlineGameService& service = engine::OnlineGameService::of(world());
  if (!service.isSignedIn()) return;
  // The callback holds its own copy of the completion, so it does not depend on the caller's. An
  // empty one is skipped, since calling it would throw.
  service.reportScore(GPGSTundrel::leaderboard_leaderboard, LastScore(), [delOnScoreReported](bool bSuccess) {
    if (delOnScoreReported) delOnScoreReported(bSuccess);
  });
}

}  // namespace game
