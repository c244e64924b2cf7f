/*
 * Checks the table that decides which moments of a run advance which objectives, and the run
 * figures it judges by. The first test holds the table to the enum, row by row. The parameterised
 * cases then ask single rows with figures written by hand, so that no scene is needed and one
 * condition can be varied at a time. The last tests open a timed-run scene and follow the real
 * path, from the pawn and the score to the figures, and from a moment to the state of an
 * objective.
 */
#include "game/online/ObjectiveTable.h"

#include <gtest/gtest.h>

#include <string>

#include "game/online/GameAchievementManager.h"
#include "game/runner/RunRewards.h"
#include "game/runner/ScoreManager.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"
#include "game/support/RunScene.h"
#include "support/CaseNames.h"

namespace {

using game::EGameAchievement;
using game::ERunMoment;
using game::RunFigures;
using E = game::EGameAchievement;
using M = game::ERunMoment;

TEST(ObjectiveTable, holds_every_objective_once_in_the_order_of_their_numbers_with_its_text_key) {
  ASSERT_EQ(game::ObjectiveTable().size(), static_cast<std::size_t>(E::COUNT));
  for (std::size_t number = 0; number < game::ObjectiveTable().size(); ++number) {
    const game::ObjectiveRow& row = game::ObjectiveTable()[number];
    // With as many rows as COUNT and row n holding objective n, none can be missing or listed
    // twice.
    EXPECT_EQ(static_cast<std::size_t>(row.Id), number);
    EXPECT_EQ(row.TextKey, "Achievement/" + std::string(game::GameAchievementName(row.Id)));
    EXPECT_GE(row.NbSteps, 1);
  }
  EXPECT_STREQ(game::GameAchievementName(E::Invalid), "Invalid");
  // Invalid has a name but no row, so the result of FindObjectiveRow can be null.
  EXPECT_EQ(game::FindObjectiveRow(E::Invalid), nullptr);
}

// One moment put to one objective. Figures a case leaves out keep the defaults of RunFigures;
// those it names must follow the order in which RunFigures declares them, as C++ demands of
// designated initialisers.
struct MomentCase {
  const char* name;
  EGameAchievement objective;
  ERunMoment moment;
  RunFigures figures;
  bool bAdvances;
};

class ObjectiveMoments : public ::testing::TestWithParam<MomentCase> {};

TEST_P(ObjectiveMoments, advance_an_objective_when_the_run_passes_its_test) {
  const MomentCase& c = GetParam();
  // The row is used without a null check, so a case must name an objective that is in the table.
  EXPECT_EQ(game::FindObjectiveRow(c.objective)->IsAdvancedBy(c.moment, c.figures), c.bAdvances);
}

// Many cases pair a pass with a near miss to pin down a limit. Sweep7 wants exactly 7 great jumps,
// so the eighth does not advance it again. Fever5s wants more than 5 seconds: 5.1 passes and 5
// does not. Score300T1 takes 1500 but not 1499.9. FlyThroughT4InFever allows the fever to be
// slightly shorter than the stay: 30 against 30.2 seconds passes, 29 against 30.2 does not.
INSTANTIATE_TEST_SUITE_P(
    Objectives, ObjectiveMoments,
    ::testing::Values(
        MomentCase{"territory_2_reached", E::ReachT2, M::TerritoryReached, {.Territory = 2}, true},
        MomentCase{"territory_3_is_not_territory_2", E::ReachT2, M::TerritoryReached, {.Territory = 3}, false},
        MomentCase{"leaving_territory_2_is_not_reaching_it", E::ReachT2, M::TerritoryLeft, {.Territory = 2}, false},
        MomentCase{"the_seventh_great_jump", E::Sweep7, M::GreatJump, {.NbGreatJump = 7}, true},
        MomentCase{"the_eighth_great_jump", E::Sweep7, M::GreatJump, {.NbGreatJump = 8}, false},
        MomentCase{"five_ups_on_territory_3", E::Up5onT3, M::GreatJump, {.Territory = 3, .NbUpOnTerritory = 5}, true},
        MomentCase{"five_ups_on_territory_2", E::Up5onT3, M::GreatJump, {.Territory = 2, .NbUpOnTerritory = 5}, false},
        MomentCase{"every_star", E::Collect20Stars, M::StarPicked, {}, true},
        MomentCase{"a_fever_past_5_s", E::Fever5s, M::FeverTime, {.bFeverActive = true, .TimeInFever = 5.1f}, true},
        MomentCase{"a_fever_of_5_s_only", E::Fever5s, M::FeverTime, {.bFeverActive = true, .TimeInFever = 5}, false},
        MomentCase{"the_fifth_fever", E::FeverMode5X, M::FeverStart, {.NbTimesInFever = 5}, true},
        MomentCase{"a_score_of_1500", E::Score300T1, M::ScoreGained, {.Score = 1500}, true},
        MomentCase{"a_score_just_short", E::Score300T1, M::ScoreGained, {.Score = 1499.9f}, false},
        MomentCase{"territory_2_without_fever", E::ReachT2NoFever, M::TerritoryReached, {.Territory = 2}, true},
        MomentCase{"territory_2_after_a_fever", E::ReachT2NoFever, M::TerritoryReached,
                   {.Territory = 2, .NbTimesInFever = 1}, false},
        MomentCase{"territory_2_after_an_up", E::ReachT2NoUp, M::TerritoryReached,
                   {.Territory = 2, .NbGreatJump = 1}, false},
        MomentCase{"territory_3_in_fever", E::ReachT3InFever, M::TerritoryReached,
                   {.Territory = 3, .bFeverActive = true}, true},
        MomentCase{"the_first_cloud_touch", E::TouchTheClouds, M::CloudTouch, {.NbTouchCloud = 1}, true},
        MomentCase{"the_fifth_cloud_touch_in_fever", E::Do5CloudTouchesInFever, M::CloudTouch,
                   {.bFeverActive = true, .NbTouchCloudInFever = 5}, true},
        MomentCase{"a_cloud_touch_after_the_fever_that_made_five", E::Do5CloudTouchesInFever, M::CloudTouch,
                   {.NbTouchCloudInFever = 5}, false},
        MomentCase{"a_cloud_touch_out_of_fever", E::Do20CloudTouchesNotInFever, M::CloudTouch, {}, true},
        MomentCase{"a_cloud_touch_in_fever", E::Do20CloudTouchesNotInFever, M::CloudTouch, {.bFeverActive = true},
                   false},
        MomentCase{"a_cloud_touch_on_territory_5", E::Do2CloudTouchT5, M::CloudTouch, {.Territory = 5}, true},
        MomentCase{"territory_4_flown_through_in_fever", E::FlyThroughT4InFever, M::TerritoryLeft,
                   {.Territory = 4, .TimeInTerritory = 30.2f, .bFeverActive = true, .TimeInFever = 30}, true},
        MomentCase{"a_fever_started_late_in_territory_4", E::FlyThroughT4InFever, M::TerritoryLeft,
                   {.Territory = 4, .TimeInTerritory = 30.2f, .bFeverActive = true, .TimeInFever = 29}, false},
        MomentCase{"the_level_up_is_no_moment_of_a_run", E::LevelUp, M::None, {}, false}),
    test_support::ByCaseName{});

TEST(RunFigures, are_the_player_wolfs_counters_and_the_unrounded_score) {
  game_test::RunScene scene(game::SceneNames::TimeRun);
  game::ScoreManager& score = *game::ScoreManager::Singleton(scene.game.world());
  // Comes out as 2.5, ten times the amount given. The half left over shows that the figure is
  // taken before the score is rounded.
  score.AddScoreAndMultiply(0.25f);
  const game::ShuttlePawn& pawn = *game::ShuttlePlayerController::Instance(scene.game.world())->Pawn();
  const RunFigures figures = game::CurrentRunFigures(scene.game.world());
  EXPECT_EQ(figures.Territory, pawn.Counts().NbLevels);
  EXPECT_EQ(figures.Territory, 1) << "the first territory is counted at the start";
  EXPECT_FLOAT_EQ(figures.Score, score.UnroundedScore());
  EXPECT_FLOAT_EQ(figures.Score, 2.5f);
}

TEST(RunFigures, a_wolf_reaching_territory_2_in_a_timed_run_does_the_objective) {
  game_test::RunScene scene(game::SceneNames::TimeRun);
  game::GameAchievementManager& objectives = *game::GameAchievementManager::Instance(scene.game.world());
  // Makes sure the objective is active and not yet done, without which the unlock below would
  // prove nothing.
  ASSERT_EQ(objectives.Find(E::ReachT2)->State(), game::EGameAchievementState::REVEALED);
  // The territory count stands at 1 from the start, so a single level change brings it to 2, the
  // value ReachT2 asks for.
  game::ShuttlePlayerController::Instance(scene.game.world())->OnLevelChange();
  EXPECT_EQ(objectives.Find(E::ReachT2)->State(), game::EGameAchievementState::UNLOCKED);
}

TEST(RunFigures, the_moments_of_a_timed_run_reach_the_objectives) {
  game_test::RunScene scene(game::SceneNames::TimeRun);
  game::GameAchievementManager& objectives = *game::GameAchievementManager::Instance(scene.game.world());
  // Begins a gameplay before the stars are told, so that the steps are counted from a known start
  // and 19 stars leave exactly one.
  objectives.StartNewGameplay();
  // Goes through TellObjectives instead of calling Unlock, so the moment itself has to be turned
  // into a step.
  for (int star = 0; star < 19; ++star) game::TellObjectives(scene.game.world(), M::StarPicked);
  EXPECT_EQ(objectives.Find(E::Collect20Stars)->NbStepsLeft(), 1);
  game::TellObjectives(scene.game.world(), M::StarPicked);
  EXPECT_EQ(objectives.Find(E::Collect20Stars)->State(), game::EGameAchievementState::UNLOCKED);
}

}  // namespace
