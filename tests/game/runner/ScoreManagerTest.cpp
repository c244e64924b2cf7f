/*
 * Runs the score keeper inside a scene and follows points from the gain, through the multiplier
 * and the unrounded total, to the shown int, the objectives, the recorded runs, the saved best
 * score and the leaderboard report. ScoredRun builds the scene and starts the score at zero; its
 * gain() takes final points, while AddScoreAndMultiply takes points before the multiplier. A score
 * has to be recorded before it can be reported, since the report sends the last recorded one.
 * RecordingGameService stands in for the online service while a ServiceInstalled object lives.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/OnlineGameService.h"
#include "game/app/App.h"
#include "game/common/Rounding.h"
#include "game/online/GPGSTundrel.h"
#include "game/online/GameAchievementManager.h"
#include "game/runner/ScoreManager.h"
#include "game/support/RunScene.h"

namespace game {
namespace {

using game_test::RunScene;

// A timed run of a returning player, its score started afresh; nothing has
// been gained yet (the run waits for the first touch).
struct ScoredRun : RunScene {
  ScoredRun() : RunScene(SceneNames::TimeRun) { score.NewScore(); }
  // The base has already built game when these references are bound, and both are bound before the
  // constructor body calls NewScore.
  ScoreManager& score = *ScoreManager::Singleton(game.world());
  GameAchievementManager& achievements = *GameAchievementManager::Instance(game.world());

  // Adds what takes the score up by amount at the current multiplier.
  void gain(float amount) { score.AddScoreAndMultiply(amount / score.ScoreMultiplier()); }
};

// --- Rounding ---

TEST(ScoreRounding, halves_go_to_the_even_neighbour_and_the_rest_to_the_nearest) {
  struct Case {
    double value;
    int shown;
  };
  // A tie goes to the even side: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4, -1.5 gives -2.
  // Just off the tie the distance decides, so 2.5001 gives 3. The lowest int is written as
  // -2147483647 - 1 because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {0.49, 0}, {7, 7}, {-0.4, 0}, {123456.5, 123456},
      // Past what an int holds: its nearest end, never a wrapped number.
      {2147483646.5, 2147483646}, {2147483647.4, 2147483647}, {1e30, 2147483647}, {-1e30, -2147483647 - 1},
      {std::numeric_limits<double>::infinity(), 2147483647}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfToEven(c.value), c.shown);
  }
}

TEST(ScoreRounding, the_shown_score_rounds_what_the_gains_added_up_to) {
  ScoredRun run;
  // The sums below rest on this 10: 0.25 gives 2.5, shown as 2, and 0.1 more gives 3.5, shown as
  // 4. Had the total been kept rounded, it would now be 2 + 1 = 3.
  ASSERT_FLOAT_EQ(run.score.ScoreMultiplier(), 10);
  run.score.AddScoreAndMultiply(0.25f);
  EXPECT_EQ(run.score.Score(), 2) << "2.5";
  run.score.AddScoreAndMultiply(0.1f);
  EXPECT_EQ(run.score.Score(), 4) << "3.5";

  run.score.NewScore();
  // Each step adds 0.1, which would round to 0 on its own; the 100 appears only if fractions are
  // kept between gains.
  for (int metre = 0; metre < 1000; ++metre) run.score.AddScoreAndMultiply(0.01f);
  EXPECT_EQ(run.score.Score(), 100) << "a kilometre at 0.01 point per metre, times 10";
}

// --- The multiplier ---

TEST(ScoreMultiplier, a_new_run_counts_each_point_ten_times_at_the_first_level_and_once_more_in_fever) {
  ScoredRun run;
  ASSERT_EQ(run.achievements.GetLevel(), 1);
  EXPECT_FLOAT_EQ(run.score.AddScoreAndMultiply(3), 30);
  EXPECT_EQ(run.score.Score(), 30);

  // The change counts for later gains only: the 30 points already there stay, and 3 more points at
  // 11 make 30 + 33 = 63.
  run.score.AddToScoreMultiplier(1);
  EXPECT_FLOAT_EQ(run.score.ScoreMultiplier(), 11);
  EXPECT_FLOAT_EQ(run.score.AddScoreAndMultiply(3), 33);
  EXPECT_EQ(run.score.Score(), 63);

  run.score.AddToScoreMultiplier(-1);
  run.score.NewScore();
  EXPECT_EQ(run.score.Score(), 0);
  EXPECT_FLOAT_EQ(run.score.ScoreMultiplier(), 10) << "a new run drops what a fever left";
}

TEST(ScoreMultiplier, follows_the_objectives_level) {
  ScoredRun run;
  for (int level : {1, 4, 10}) {
    SCOPED_TRACE(level);
    run.achievements.LevelUp(level);
    // Level 1 gives 10, level 4 gives 16 and level 10 gives 28, with no new run started in
    // between.
    EXPECT_FLOAT_EQ(run.score.ScoreMultiplier(), 2.0f * level + 8);
  }
}

// --- The score objectives ---

TEST(ScoreObjectives, passing_a_threshold_unlocks_the_score_objective_of_the_level) {
  struct Case {
    int level;
    EGameAchievement achievement;
    float threshold;
  };
  // The threshold column decides, not the number in the enumerator's name: Score300T1 is still
  // locked at 1490 points and unlocked at 1510.
  const Case cases[] = {
      {3, EGameAchievement::Score300T1, 1500},
      {4, EGameAchievement::Score4000Points, 4000},
      {6, EGameAchievement::Score6000Points, 6000},
      {9, EGameAchievement::Score17500Points, 17500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ScoredRun run;
    run.achievements.LevelUp(c.level);
    run.achievements.StartNewGameplay();
    const GameAchievement& objective = *run.achievements.Find(c.achievement);
    // Makes sure that the level and the new gameplay revealed the objective without unlocking it,
    // so that the unlocking below comes from the gains.
    ASSERT_EQ(objective.State(), EGameAchievementState::REVEALED);

    run.gain(c.threshold - 10);
    EXPECT_EQ(objective.State(), EGameAchievementState::REVEALED) << "10 points short";
    run.gain(20);
    EXPECT_EQ(objective.State(), EGameAchievementState::UNLOCKED);
  }
}

TEST(ScoreObjectives, one_gain_over_several_thresholds_unlocks_the_highest_too) {
  ScoredRun run;
  run.achievements.LevelUp(6);
  run.achievements.StartNewGameplay();
  run.gain(3990);
  // Goes from 3990 to 6010 in one call, past both 4000 and 6000; stopping at the first threshold
  // passed would leave the 6000 objective locked.
  run.gain(2020);
  EXPECT_EQ(run.achievements.Find(EGameAchievement::Score6000Points)->State(), EGameAchievementState::UNLOCKED);
}

// --- Finished runs and the best score ---

TEST(RecordedScores, the_last_score_is_minus_one_until_a_run_is_recorded_then_the_latest_rounded) {
  ScoredRun run;
  EXPECT_EQ(run.score.LastScore(), -1);
  run.gain(12.5f);
  run.score.RecordScore();
  EXPECT_EQ(run.score.LastScore(), 12);
  // Without a new score the second record would be 12.5 + 40. NewScore clears the running total
  // but leaves the recorded list, which keeps the oldest run first.
  run.score.NewScore();
  run.gain(40);
  run.score.RecordScore();
  EXPECT_EQ(run.score.LastScore(), 40);
  EXPECT_EQ(run.score.Scores(), (std::vector<int>{12, 40}));
}

TEST(BestScore, only_a_higher_score_replaces_the_best_and_it_is_saved_at_once) {
  struct Case {
    int best, newScore, expectedBest;
    bool bSaved;
  };
  // An equal score is not higher, so 100 against 100 neither changes the best nor writes to disk.
  const Case cases[] = {
      {100, 150, 150, true},
      {100, 100, 100, false},
      {100, 50, 100, false},
      {0, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.best) + " then " + std::to_string(c.newScore));
    ScoredRun run;
    AppData& data = App::Singleton(run.game.world())->Data();
    data.Score.BestScore = c.best;
    // Left unsaved on purpose: it reaches the disk only if the call saves.
    data.Game.NbAppStart = 4321;

    ScoreManager::AddScoreToPlayerBestScore(run.game.world(), c.newScore);
    EXPECT_EQ(ScoreManager::GetPlayerBestScore(run.game.world()), c.expectedBest);
    const std::string onDisk = run.game.recordOnDisk();
    // The unrelated counter acts as a witness: 4321 can be found on disk only if the call wrote
    // the record, whatever the best score itself says.
    EXPECT_EQ(onDisk.find("\"NbAppStart\":4321") != std::string::npos, c.bSaved) << onDisk;
  }
}

// --- The leaderboard ---

class RecordingGameService final : public engine::OnlineGameService {
 public:
  bool bSignedIn = true;
  bool bAnswer = true;
  std::vector<std::pair<std::string, long long>> reports;

  bool isSignedIn() const override { return bSignedIn; }
  void authenticate(Completion onDone) override { onDone(bSignedIn); }
  void signOut() override { bSignedIn = false; }
  void reportAchievementProgress(std::string_view, double, Completion) override {}
  // Copies the id, because a string_view does not own its characters, and answers before
  // returning, so tests can check the completion without running a frame.
  void reportScore(std::string_view leaderboardId, long long score, Completion onDone) override {
    reports.emplace_back(std::string(leaderboardId), score);
    onDone(bAnswer);
  }
};

// Provides the service for the length of a scope. It holds plain references, so it is declared
// after the scene and the service, and is therefore destroyed, withdrawing the service, before
// either of them goes.
struct ServiceInstalled {
  ServiceInstalled(engine::Engine& into, engine::OnlineGameService& installed) : engine(into), service(installed) {
    engine.services().provide(service);
  }
  ~ServiceInstalled() { engine.services().withdraw(service); }
  engine::Engine& engine;
  engine::OnlineGameService& service;
};

TEST(ScoreReport, signed_out_nothing_is_sent_and_the_completion_is_never_called) {
  ScoredRun run;
  run.gain(100);
  run.score.RecordScore();
  RecordingGameService service;
  service.bSignedIn = false;
  ServiceInstalled installed(run.game.engine(), service);
  bool bCalled = false;
  run.score.ReportScore([&bCalled](bool) { bCalled = true; });
  EXPECT_TRUE(service.reports.empty());
  EXPECT_FALSE(bCalled);
}

TEST(ScoreReport, signed_in_the_last_score_goes_to_the_run_leaderboard_and_the_answer_to_the_completion) {
  struct Case {
    std::optional<int> recorded;  // none: no run ended in the scene
    bool bServiceAnswer;
    long long sent;
  };
  // With no run recorded the report is still sent, carrying the -1 that LastScore gives in that
  // state.
  const Case cases[] = {{250, true, 250}, {250, false, 250}, {std::nullopt, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    ScoredRun run;
    if (c.recorded) {
      run.gain(static_cast<float>(*c.recorded));
      run.score.RecordScore();
    }
    RecordingGameService service;
    service.bAnswer = c.bServiceAnswer;
    ServiceInstalled installed(run.game.engine(), service);
    // An optional tells a completion that was never called (empty) from one that was called with
    // false.
    std::optional<bool> answer;
    run.score.ReportScore([&answer](bool bSuccess) { answer = bSuccess; });
    using Report = std::pair<std::string, long long>;
    EXPECT_EQ(service.reports, (std::vector<Report>{{GPGSTundrel::leaderboard_leaderboard, c.sent}}));
    EXPECT_EQ(answer, c.bServiceAnswer);

    run.score.ReportScore(nullptr);
    EXPECT_EQ(service.reports.size(), 2u) << "a report without a completion is sent too";
  }
}

}  // namespace
}  // namespace game
