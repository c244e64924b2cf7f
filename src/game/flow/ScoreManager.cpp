/*
 * Keeps the score of the current run, the scores recorded so far and the stored best. A gain goes
 * through AddScoreAndMultiply(), which scales it, adds it and tells the objectives which score
 * thresholds are met. RecordScore() then freezes the rounded total, and ReportScore() sends that
 * recorded value, not the running one, so recording has to come first.
 */
#include "game/flow/ScoreManager.h"

#include "engine/services/OnlineGameService.h"
#include "game/app/App.h"
#include "game/common/Rounding.h"
#include "game/online/GPGSTundrel.h"
#include "game/online/GameAchievementManager.h"

namespace game {
namespace {

// The score objectives in the order they are reached.
struct ScoreAchievement {
  float threshold;
  EGameAchievement achievement;
};
constexpr ScoreAchievement kScoreAchievements[] = {
    {ScoreManager::kScoreForScore300T1, EGameAchievement::Score300T1},
    {ScoreManager::kScoreForScore4000Points, EGameAchievement::Score4000Points},
    {ScoreManager::kScoreForScore6000Points, EGameAchievement::Score6000Points},
    {ScoreManager::kScoreForScore17500Points, EGameAchievement::Score17500Points},
};

}  // namespace

void ScoreManager::onDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void ScoreManager::NewScore() {
  m_Score = 0;
  m_ScoreMultiplier = 0;
}

// The run's own part plus the objectives' part. At level 1 the objectives give 10, so right after
// NewScore() a gain of 5 points adds 50. Without an objectives' manager the sum right after
// NewScore() is 0 and gains add nothing.
float ScoreManager::ScoreMultiplier() const {
  const GameAchievementManager* achievements = GameAchievementManager::Instance();
  return m_ScoreMultiplier + static_cast<float>(achievements ? achievements->GetScoreMultiplier() : 0);
}

float ScoreManager::AddScoreAndMultiply(float points) {
  // Read once: an objective unlocked by this gain must not change it.
  const float multiplier = ScoreMultiplier();
  m_Score += multiplier * points;
  UnlockScoreAchievements();
  return multiplier * points;
}

void ScoreManager::UnlockScoreAchievements() const {
  GameAchievementManager* achievements = GameAchievementManager::Instance();
  if (!achievements) return;
  // Every threshold reached is told each time: the objectives ignore what is
  // already done or not active.
  for (const ScoreAchievement& score : kScoreAchievements) {
    // Unlock() takes one step off an active objective per call, so this suits objectives of a
    // single step: with more, each later gain above the threshold would count as another step.
    if (m_Score >= score.threshold) achievements->Unlock(score.achievement);
  }
}

int ScoreManager::Score() const { return RoundHalfToEven(m_Score); }

void ScoreManager::RecordScore() { m_Scores.push_back(Score()); }

// -1 stands for no recorded run, which keeps it apart from a run that scored 0.
int ScoreManager::LastScore() const { return m_Scores.empty() ? -1 : m_Scores.back(); }

int ScoreManager::GetPlayerBestScore() {
  const App* app = App::Singleton();
  return app ? app->Data().Score.BestScore : 0;
}

// Only a strictly higher score changes the record and saves; an equal one writes nothing.
void ScoreManager::AddScoreToPlayerBestScore(int newScore) {
  App* app = App::Singleton();
  if (!app || newScore <= app->Data().Score.BestScore) return;
  app->Data().Score.BestScore = newScore;
  app->Save();
}

// When the player is signed out nothing is sent and the callback is not called, so a caller must
// not wait for it.
void ScoreManager::ReportScore(DelOnScoreReported delOnScoreReported) const {
  engine::OnlineGameService& service = engine::OnlineGameService::instance();
  if (!service.isSignedIn()) return;
  service.reportScore(GPGSTundrel::leaderboard_leaderboard, LastScore(), [delOnScoreReported](bool bSuccess) {
    if (delOnScoreReported) delOnScoreReported(bSuccess);
  });
}

}  // namespace game
