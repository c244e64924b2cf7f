#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/online/SocialSignIn.h"

namespace game {

// The score of the current run. Every gain (distance, jumps, cloud and space
// lines, stars) is multiplied by the run's own multiplier plus the objectives'
// level multiplier, and told to the objectives (the score objectives count
// the thresholds passed). The manager also records the final score of each run of the
// scene, keeps the player's best score in the stored record and reports the
// last score to the online leaderboard, also when the player has just
// signed in. One per game scene.
class ScoreManager : public engine::Component, public OnSocialSignInReceiver {
 public:
  // Told whether the leaderboard took the score.
  using DelOnScoreReported = std::function<void(bool bSuccess)>;

  // The world's score keeper, or nullptr.
  static ScoreManager* Singleton(const engine::World& world) { return world.service<ScoreManager>(); }

  // A run starts: no points yet, and no fever bonus in the multiplier.
  void NewScore();
  // Adds points times the multiplier; returns what was added.
  float AddScoreAndMultiply(float points);
  // The run's score as shown: rounded, halves to the even neighbour.
  int Score() const;
  // What the gains added up to, before rounding.
  double UnroundedScore() const { return m_Score; }

  // What every gain is multiplied by.
  float ScoreMultiplier() const;
  // A fever raises the run's own part of the multiplier for as long as it lasts.
  void AddToScoreMultiplier(float delta) { m_ScoreMultiplier += delta; }

  // Keeps the current score as a finished run's.
  void RecordScore();
  // The last finished run's score in this scene, or -1 before any.
  int LastScore() const;
  const std::vector<int>& Scores() const { return m_Scores; }

  static int GetPlayerBestScore(const engine::World& world);
  // Stores newScore as the best score, and saves at once, when it beats it;
  // returns whether it did.
  static bool AddScoreToPlayerBestScore(const engine::World& world, int newScore);

  // Sends LastScore() to the leaderboard when the player is signed in; the
  // completion, if any, hears the service's answer. Signed out, nothing is
  // sent and the completion is never called.
  void ReportScore(DelOnScoreReported delOnScoreReported) const;

 protected:
  void OnSocialSignedIn(bool bSignedIn) override;
  void onCreate() override { world().services().provide(*this); }
  void onDestroy() override;

 private:

  std::vector<int> m_Scores;
  double m_Score = 0;
  float m_ScoreMultiplier = 1;
};

}  // namespace game
