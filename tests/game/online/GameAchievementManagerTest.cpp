/*
 * Checks the player's objectives: how they are loaded from the stored record, how a finished level
 * gives way to the next, and the texts that list them. A test launches the game on a record made
 * for its case, reports objectives or calls LevelUp, and then compares the active names, their
 * done flags and their states. Three objectives are active at a time, in a fixed slot order, and
 * the first one decides the level. Level n owns the enum values 3n - 3 to 3n - 1, so reordering
 * the enum would move objectives between levels.
 */
#include "game/online/GameAchievementManager.h"

#include <gtest/gtest.h>

#include <map>

#include "game/RunReport.h"
#include "game/online/ObjectivesTestSupport.h"
#include "support/CaseNames.h"

namespace {

using namespace objectives_test;
using game::ActiveAchievementData;
using Names = std::vector<EGameAchievement>;
using Flags = std::vector<bool>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LoadingObjectives : public ObjectivesTest {};

// --- loading ----------------------------------------------------------------

struct UnusableRecord {
  const char* name;  // the kind of record
  game::AppData record;
  const char* reason;  // logged before the reset
};

class LoadingAnUnusableRecord : public ObjectivesTest, public ::testing::WithParamInterface<UnusableRecord> {};

TEST_P(LoadingAnUnusableRecord, starts_the_player_at_level_1_with_the_reason_logged) {
  Launch(GetParam().record);
  EXPECT_TRUE(game.log().has(GetParam().reason));
  EXPECT_TRUE(game.log().has("[Achievement] Reset achievements"));
  // The reset also stamps the record with the current version, so an old one does not keep its old
  // number.
  EXPECT_EQ(Data().Achievement.Version, 26);
  EXPECT_EQ(ActiveNames(), (Names{E::ReachT2, E::Sweep7, E::Collect20Stars}));
  // The done flag stored for ReachT4 must not carry over to the slot that now holds ReachT2.
  EXPECT_EQ(ActiveDoneFlags(), (Flags{false, false, false}));
  EXPECT_EQ(Objectives().GetLevel(), 1);
  for (EGameAchievement name : ActiveNames()) EXPECT_EQ(StateOf(name), EGameAchievementState::REVEALED);
  // ReachT3 opens level 2. It stays hidden because a reset reveals the objectives of level 1 and
  // not those ahead.
  EXPECT_EQ(StateOf(E::ReachT3), EGameAchievementState::HIDDEN);
}

// Each case breaks one rule. The first has three objectives but version 25 where 26 is current,
// and the second has the current version but two objectives where three are needed.
INSTANTIATE_TEST_SUITE_P(
    Objectives, LoadingAnUnusableRecord,
    ::testing::Values(
        UnusableRecord{"an_older_versions_at_level_4",
                       RecordWith({{E::ReachT4, true}, {E::FeverMode5X, false}, {E::Score4000Points, false}},
                                                  25),
                       "[Achievement] Wrong data version"},
        UnusableRecord{"this_versions_with_two_objectives",
                       RecordWith({{E::ReachT4, true}, {E::FeverMode5X, false}}),
                       "[Achievement] Can't find saved achievements"}),
    test_support::ByCaseName{});

TEST_F(LoadingObjectives, a_new_player_starts_without_touching_the_rest_of_the_record) {
  game::AppData stored;
  // Only the score is filled in, so the objectives are still those of a new player, and setting
  // them up must leave 4321 alone.
  stored.Score.BestScore = 4321;
  Launch(stored);
  EXPECT_EQ(Data().Score.BestScore, 4321);
  EXPECT_EQ(ActiveNames(), (Names{E::ReachT2, E::Sweep7, E::Collect20Stars}));
}

TEST_F(LoadingObjectives, a_new_player_starts_at_level_1_with_nothing_logged_as_wrong) {
  Launch(game::AppData{});
  // An empty record means a new player and not an old version. It ends up with the same objectives
  // as a reset, but without the messages that an unusable record causes.
  EXPECT_FALSE(game.log().has("[Achievement] Wrong data version"));
  EXPECT_FALSE(game.log().has("[Achievement] Reset achievements"));
  EXPECT_EQ(Data().Achievement.Version, 26);
  EXPECT_EQ(ActiveNames(), (Names{E::ReachT2, E::Sweep7, E::Collect20Stars}));
  EXPECT_EQ(Objectives().GetLevel(), 1);
  for (EGameAchievement name : ActiveNames()) EXPECT_EQ(StateOf(name), EGameAchievementState::REVEALED);
}

TEST_F(LoadingObjectives, three_stored_objectives_come_back_with_the_done_one_unlocked_silently) {
  Launch(RecordWith({{E::ReachT3, false}, {E::TouchTheClouds, true}, {E::Fever5s, false}}));
  EXPECT_FALSE(game.log().has("[Achievement] Reset achievements"));
  EXPECT_EQ(ActiveNames(), (Names{E::ReachT3, E::TouchTheClouds, E::Fever5s}));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{false, true, false}));
  EXPECT_EQ(StateOf(E::ReachT3), EGameAchievementState::REVEALED);
  EXPECT_EQ(StateOf(E::TouchTheClouds), EGameAchievementState::UNLOCKED);
  EXPECT_EQ(StateOf(E::Fever5s), EGameAchievementState::REVEALED);
  // The level is worked out and not stored: ReachT3 has the value 3, the first of level 2, as 3 *
  // 2 - 3 = 3.
  EXPECT_EQ(Objectives().GetLevel(), 2);
  // Earlier levels are not remembered, and a restored objective is no news.
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::HIDDEN);
  EXPECT_TRUE(ObjectiveEvents().empty());
  EXPECT_TRUE(TopRightPrompts().empty());
}

TEST_F(LoadingObjectives, a_stored_level_all_done_moves_on_at_launch) {
  Launch(RecordWith({{E::ReachT3, true}, {E::TouchTheClouds, true}, {E::Fever5s, true}}));
  // The test never calls LevelUp, so loading itself must notice that all three are done and move
  // from level 2 to level 3.
  EXPECT_EQ(ActiveNames(), (Names{E::Score300T1, E::Up5onT3, E::Collect60Stars}));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{false, false, false}));
  EXPECT_EQ(Objectives().GetLevel(), 3);
}

TEST_F(LoadingObjectives, the_online_level_up_is_always_there_to_earn) {
  Launch(RecordWith({{E::ReachT3, false}, {E::TouchTheClouds, true}, {E::Fever5s, false}}));
  // LevelUp is not among the three active objectives and the record does not name it, yet it must
  // be revealed.
  EXPECT_EQ(StateOf(E::LevelUp), EGameAchievementState::REVEALED);
}

TEST_F(LoadingObjectives, loading_after_a_data_reset_starts_again_at_level_1) {
  Launch(RecordWith({{E::ReachT8, true}, {E::Score17500Points, false}, {E::Do10UpT1, false}}));
  // The reset empties the record, and LoadLevel is then called to bring the objectives in line
  // with it. ReachT8 was unlocked at launch, so the load must also hide what the old record had
  // opened.
  Data().Reset();
  Objectives().LoadLevel(true);
  EXPECT_EQ(ActiveNames(), (Names{E::ReachT2, E::Sweep7, E::Collect20Stars}));
  EXPECT_EQ(StateOf(E::ReachT8), EGameAchievementState::HIDDEN);
  EXPECT_EQ(Data().Achievement.Version, 26);
}

TEST_F(LoadingObjectives, the_table_holds_thirty_one_entries_most_done_in_one_step) {
  Launch();
  const std::map<EGameAchievement, int> kSeveralSteps = {
      {E::Collect20Stars, 20}, {E::Collect60Stars, 60}, {E::Do2CloudTouchT5, 2}, {E::Do20CloudTouchesNotInFever, 20}};
  // The numbers are cast straight to the enum, so a gap in the table fails here. Levels 1 to 10
  // take the values 0 to 29, which leaves one entry outside the levels.
  for (int number = 0; number < 31; ++number) {
    const auto name = static_cast<EGameAchievement>(number);
    ASSERT_NE(Objectives().Find(name), nullptr) << number;
    const auto several = kSeveralSteps.find(name);
    // Entries missing from the map are expected to need a single step, so a new objective with
    // several steps must be added to the map too.
    EXPECT_EQ(Objectives().Find(name)->NbSteps(), several != kSeveralSteps.end() ? several->second : 1)
        << game::GameAchievementName(name);
  }
  // COUNT lies past the last entry, and Find answers null for it instead of failing.
  EXPECT_EQ(Objectives().Find(E::COUNT), nullptr);
}

TEST_F(LoadingObjectives, the_objectives_live_on_through_scene_loads) {
  Launch();
  StartTimedRun();
  Report(E::ReachT2);
  const game::GameAchievementManager* before = &Objectives();
  game.engine().scenes().loadSceneNow(game::SceneNames::Menu);
  // Comparing addresses shows that the same object lived on, rather than a new one having read the
  // record again. It is asserted before the state is read through it.
  ASSERT_EQ(game::GameAchievementManager::Instance(game.world()), before);
  EXPECT_EQ(StateOf(E::ReachT2), EGameAchievementState::UNLOCKED);
}

TEST_F(LoadingObjectives, the_run_report_gives_the_players_level) {
  Launch(RecordWith({{E::ReachT4, false}, {E::FeverMode5X, false}, {E::Score4000Points, false}}));
  EXPECT_EQ(game::RunReport::collect(game.engine()).objectiveLevel, 4);
}

// --- levels -----------------------------------------------------------------

// The stored record of a player at the given level, with its objectives done
// or not in slot order.
game::AppData RecordAtLevel(int level, Flags done) {
  std::vector<ActiveAchievementData> active;
  // Level 4, for example, gives 12 - 3 = 9 for slot 0, then 10 and 11. The caller must pass three
  // flags, as the index into done is not checked.
  for (int slot = 0; slot < 3; ++slot) active.emplace_back(static_cast<EGameAchievement>(3 * level - 3 + slot), done[slot]);
  return RecordWith(std::move(active));
}

Names ObjectivesOfLevel(int level) {
  return {static_cast<EGameAchievement>(3 * level - 3), static_cast<EGameAchievement>(3 * level - 2),
          static_cast<EGameAchievement>(3 * level - 1)};
}

class LevellingUp : public ObjectivesTest {};

TEST_F(LevellingUp, waits_while_an_objective_of_the_level_is_still_to_do) {
  Launch(RecordAtLevel(4, {true, false, true}));
  // -1 asks for the next level and is refused until all three flags are true. A refusal returns
  // false and leaves names and flags as they were.
  EXPECT_FALSE(Objectives().LevelUp(-1));
  EXPECT_EQ(ActiveNames(), ObjectivesOfLevel(4));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{true, false, true}));
}

TEST_F(LevellingUp, moves_to_the_next_three_objectives_once_all_are_done) {
  Launch(RecordAtLevel(4, {true, false, true}));
  StartTimedRun();
  // FeverMode5X is the middle objective of level 4, the one still open. It is reported inside a
  // timed run, the mode that counts objectives.
  Report(E::FeverMode5X);
  // Finishing the last objective does not change the level by itself: the three stay active and
  // done until LevelUp is called.
  ASSERT_EQ(ActiveDoneFlags(), (Flags{true, true, true}));
  EXPECT_TRUE(Objectives().LevelUp(-1));
  EXPECT_EQ(ActiveNames(), ObjectivesOfLevel(5));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{false, false, false}));
  for (EGameAchievement name : ObjectivesOfLevel(5)) EXPECT_EQ(StateOf(name), EGameAchievementState::REVEALED);
  EXPECT_EQ(Objectives().GetLevel(), 5);
}

TEST_F(LevellingUp, each_objective_done_and_each_new_level_is_on_disk_without_waiting_for_the_run_to_end) {
  Launch(RecordAtLevel(4, {true, false, false}));
  StartTimedRun();
  auto storedFlags = [this] {
    game::AppData stored;
    // The file is parsed into a fresh record, so progress that is only in memory cannot hide a
    // missing save.
    engine::fromJson(game.recordOnDisk(), stored);
    Flags flags;
    for (const auto& entry : stored.Achievement.ActiveAchievements) flags.push_back(entry.bUnlocked);
    return flags;
  };

  Report(E::FeverMode5X);
  EXPECT_EQ(storedFlags(), (Flags{true, true, false}));
  Report(E::Score4000Points);
  EXPECT_EQ(storedFlags(), (Flags{true, true, true}));
  ASSERT_TRUE(Objectives().LevelUp(-1));
  EXPECT_EQ(storedFlags(), (Flags{false, false, false}));
  // The number stored is the enum value of the first slot, and level 5 begins at 3 * 5 - 3 = 12.
  EXPECT_NE(game.recordOnDisk().find(R"({"Achievement":12,)"), std::string::npos) << "level 5 is stored";
}

TEST_F(LevellingUp, a_waiting_mode_levels_up_a_finished_level) {
  Launch(RecordAtLevel(2, {true, true, false}));
  StartTimedRun();
  Report(E::Fever5s);
  // The level is complete but stays at 2 during the run. The move to 3 comes when the next timed
  // run is set up.
  EXPECT_EQ(Objectives().GetLevel(), 2);
  StartTimedRun();  // the next run waits to start
  EXPECT_EQ(Objectives().GetLevel(), 3);
}

TEST_F(LevellingUp, to_a_forced_level_replaces_the_objectives_whatever_is_done) {
  Launch(RecordAtLevel(2, {false, true, false}));
  // A level given outright skips the check that all is done: one objective of three is enough
  // here, and levels 3 to 6 are passed over.
  EXPECT_TRUE(Objectives().LevelUp(7));
  EXPECT_EQ(ActiveNames(), ObjectivesOfLevel(7));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{false, false, false}));
  EXPECT_EQ(Objectives().GetLevel(), 7);
}

TEST_F(LevellingUp, stops_at_level_10_even_with_every_objective_done) {
  Launch(RecordAtLevel(10, {true, true, true}));
  EXPECT_EQ(Objectives().GetLevel(), 10);
  EXPECT_FALSE(Objectives().LevelUp(-1));
  // Level 10 is the last, so there is no next one. A forced level is refused there as well, even a
  // lower one that exists.
  EXPECT_FALSE(Objectives().LevelUp(3));
  EXPECT_EQ(ActiveNames(), ObjectivesOfLevel(10));
  EXPECT_EQ(ActiveDoneFlags(), (Flags{true, true, true}));
}

TEST_F(LevellingUp, to_a_level_that_does_not_exist_changes_nothing) {
  Launch(RecordAtLevel(3, {false, false, false}));
  for (int level : {0, 11}) {
    EXPECT_FALSE(Objectives().LevelUp(level)) << level;
    EXPECT_EQ(ActiveNames(), ObjectivesOfLevel(3)) << level;
  }
  // 0 and 11 lie just outside the range of 1 to 10. Each refused call logs one error, and the
  // launch itself must log none for the count to be 2.
  EXPECT_EQ(game.log().count(engine::LogLevel::Error), 2u);
}

struct LevelCase {
  int level;
  int scoreMultiplier;
};

class TheLevel : public ObjectivesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TheLevel, follows_the_first_active_objective_and_sets_the_score_multiplier) {
  Launch(RecordAtLevel(GetParam().level, {false, false, false}));
  EXPECT_EQ(Objectives().GetLevel(), GetParam().level);
  EXPECT_EQ(Objectives().GetScoreMultiplier(), GetParam().scoreMultiplier);
}

// In these cases the multiplier is 8 plus twice the level: 8 + 2 * 1 = 10 at level 1, 8 + 2 * 5 =
// 18 at level 5 and 8 + 2 * 10 = 28 at level 10.
INSTANTIATE_TEST_SUITE_P(Objectives, TheLevel,
                         ::testing::Values(LevelCase{1, 10}, LevelCase{2, 12}, LevelCase{5, 18}, LevelCase{9, 26},
                                           LevelCase{10, 28}),
                         [](const ::testing::TestParamInfo<LevelCase>& testCase) {
                           // GoogleTest accepts letters, digits and underscores in a case name,
                           // hence the underscore before the number.
                           return "level_" + std::to_string(testCase.param.level);
                         });

// --- texts --------------------------------------------------------------------

class ObjectiveTexts : public ObjectivesTest {};

TEST_F(ObjectiveTexts, the_hud_lists_the_three_with_the_done_one_struck_through) {
  Launch(RecordAtLevel(1, {false, true, false}));
  // The 1/10 is the level out of the ten there are, not a count of objectives done. Only the
  // second slot is done, so only its line is wrapped in the s tags.
  EXPECT_EQ(Objectives().GetCurrentAchievementsBulletPointStr(),
            "Goals (1/10)<size=75%>\n"
            "   - Reach territory 2\n"
            "  <s> - Do 7 <sprite name=\"IconUp\">  </s>\n"
            "   - Collect 20 stars");
}

TEST_F(ObjectiveTexts, the_full_text_adds_a_star_per_objective_filled_where_it_is_done_the_level_and_the_multiplier) {
  Launch(RecordAtLevel(2, {true, false, true}));
  // Flags of true, false, true give a full, an empty and a full star, in slot order. The
  // multiplier of 12 is the one for level 2.
  EXPECT_EQ(Objectives().GetCurrentAchievementsStrFull(),
            "<line-height=125%><s> Reach territory 3 </s>\n"
            "<line-height=125%>Touch the clouds\n"
            "<line-height=125%><s> Stay 5s in <sprite name=\"IconFever\"> mode </s>\n"
            "<line-height=100%>\n"
            "<size=130%><sprite name=\"UI_Star\"> <sprite name=\"UI_StarEmpty\"> <sprite name=\"UI_Star\">\n"
            "\n"
            "<size=140%>Level 2\n"
            "<size=100%>Score multiplier x12");
}

TEST_F(ObjectiveTexts, descriptions_follow_the_players_language_with_the_icons_inline) {
  Launch();
  const game::GameAchievement& sweep = *Objectives().Find(E::Do5CloudTouchesInFever);
  EXPECT_EQ(sweep.DefaultDescription(),
            "Do 5 <sprite name=\"IconCloud\"> while in <sprite name=\"IconFever\"> mode");
  // Before a language is chosen, the translated text and the default one are the same.
  EXPECT_EQ(sweep.Description(), sweep.DefaultDescription());
  ASSERT_TRUE(game.world().service<engine::Localization>()->setLanguage("fr"));
  // The same object now answers in French, so Description must look its text up on each call and
  // not keep the first one. The icon tags move with the sentence, as they are part of the
  // translated text.
  EXPECT_EQ(sweep.Description(), "Fais 5 <sprite name=\"IconCloud\"> en mode <sprite name=\"IconFever\">");
}

}  // namespace
