/*
 * Pins down the player's stored record: the exact JSON it is written as, how gaps and strange keys
 * are read, which stored objectives may be used, and what a reset keeps. Records pass through
 * toJson and fromJson as text, so no engine or file is needed. The defaults matter throughout: an
 * absent key leaves its field as a new AppData has it, and a reset goes back to those values
 * except for the versions and the play statistics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "game/app/AppData.h"

namespace game {
namespace {

TEST(StoredRecord, is_the_records_json_with_its_keys_in_declaration_order) {
  // Compared as one exact string, so renaming, reordering or adding a stored field, or changing a
  // default, fails here. TimePlayed is written 0.0, as a floating-point number, where the counts
  // are written 0.
  EXPECT_EQ(engine::toJson(AppData{}),
            R"({"Version":3,)"
            R"("Achievement":{"Version":0,"ActiveAchievements":[]},)"
            R"("Score":{"BestScore":0},)"
            R"("Tuto":{"bNeedTuto":false,"bShowInGameTuto":true,"bShowHelpButton":true},)"
            R"("Audio":{"bAmbientOn":true,"bMusicOn":true,"bEffectOn":true},)"
            R"("Game":{"NbAppStart":0,"NbClassicModeStarted":0,"TimePlayed":0.0},)"
            R"("bShouldAskRateUs":true,"bShouldSignInSocial":false})");
}

TEST(StoredRecord, keeps_the_active_objectives_as_numbers_with_their_unlocked_flags) {
  AppData data;
  data.Achievement.Version = 26;
  data.Achievement.ActiveAchievements = {{EGameAchievement::ReachT3, true},
                                         {EGameAchievement::TouchTheClouds, false},
                                         {EGameAchievement::Fever5s, false}};
  const std::string text = engine::toJson(data);
  // Objectives are stored by number: ReachT3 is 3, TouchTheClouds 4, Fever5s 5. Moving them in the
  // enum would give saved records another meaning.
  EXPECT_NE(text.find(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":3,"bUnlocked":true},)"
                      R"({"Achievement":4,"bUnlocked":false},{"Achievement":5,"bUnlocked":false}]})"),
            std::string::npos)
      << text;

  AppData read;
  ASSERT_TRUE(engine::fromJson(text, read).tookEverything());
  ASSERT_EQ(read.Achievement.ActiveAchievements.size(), 3u);
  EXPECT_EQ(read.Achievement.ActiveAchievements[0].Achievement, EGameAchievement::ReachT3);
  EXPECT_TRUE(read.Achievement.ActiveAchievements[0].bUnlocked);
  EXPECT_EQ(read.Achievement.ActiveAchievements[2].Achievement, EGameAchievement::Fever5s);
  EXPECT_EQ(read.Achievement.Version, 26);
}

TEST(StoredRecord, reading_keeps_the_defaults_of_absent_keys_and_names_unknown_ones) {
  AppData data;
  const engine::RecordReading reading =
      engine::fromJson(R"({"Score":{"BestScore":812},"Tuto":{"bNeedTuto":true},"Shiny":7})", data);
  EXPECT_TRUE(reading.problems.empty());
  // A key the record does not know is listed by name but is no problem, and the known keys around
  // it are still read.
  EXPECT_EQ(reading.unknownKeys, std::vector<std::string>{"Shiny"});
  EXPECT_EQ(data.Score.BestScore, 812);
  EXPECT_TRUE(data.Tuto.bNeedTuto);
  EXPECT_TRUE(data.Tuto.bShowInGameTuto);
  EXPECT_TRUE(data.Audio.bMusicOn);
  EXPECT_EQ(data.Version, 3);
}

TEST(StoredObjectives, are_usable_only_as_one_levels_three_in_order_at_their_version) {
  using E = EGameAchievement;
  // Only the first two rows are usable; the others break the version, the count, the order, the
  // level or the range. 2147483647 is the largest 32-bit int, so a check that adds 1 to an id to
  // find its neighbour would overflow there.
  const struct {
    const char* situation;
    int version;
    std::vector<E> active;
    bool bUsable;
  } cases[] = {
      {"level 1", 26, {E::ReachT2, E::Sweep7, E::Collect20Stars}, true},
      {"level 10", 26, {E::ReachT10, E::FlyThroughT4InFever, E::Do20CloudTouchesNotInFever}, true},
      {"another version", 25, {E::ReachT2, E::Sweep7, E::Collect20Stars}, false},
      {"none", 26, {}, false},
      {"two", 26, {E::ReachT2, E::Sweep7}, false},
      {"four", 26, {E::ReachT2, E::Sweep7, E::Collect20Stars, E::ReachT3}, false},
      {"out of order", 26, {E::Sweep7, E::ReachT2, E::Collect20Stars}, false},
      {"across two levels", 26, {E::TouchTheClouds, E::Fever5s, E::Score300T1}, false},
      {"the online level-up", 26, {E::LevelUp, E::COUNT, E::Invalid}, false},
      {"invalid", 26, {E::Invalid, E::Invalid, E::Invalid}, false},
      {"far out of range", 26, {E{999}, E{1000}, E{1001}}, false},
      {"negative", 26, {E{-3}, E{-2}, E{-1}}, false},
      {"at the int limit", 26, {E{2147483647}, E{2147483647}, E{2147483647}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    AchievementData objectives;
    objectives.Version = c.version;
    for (E id : c.active) objectives.ActiveAchievements.emplace_back(id, false);
    EXPECT_EQ(objectives.IsUsable(), c.bUsable);
  }
}

TEST(RecordReset, returns_to_a_new_players_settings_but_keeps_the_version_and_the_play_statistics) {
  AppData data;
  // Each value set from here on differs from a new record's, so a field wrongly kept or wrongly
  // reset shows up: 7 against the default 3 for the version, for instance.
  data.Version = 7;
  data.Achievement.Version = 26;
  data.Achievement.ActiveAchievements = {{EGameAchievement::ReachT2, true}};
  data.Score.BestScore = 4410;
  data.Tuto = {true, false, false};
  data.Audio = {false, false, false};
  data.Game = {12, 5, 3600.5};
  data.bShouldAskRateUs = false;
  data.bShouldSignInSocial = true;

  data.Reset();

  EXPECT_EQ(data.Version, 7);
  EXPECT_EQ(data.Achievement.Version, 26);
  // An empty list is the "none" case above, so after a reset the objectives are not usable until
  // new ones are filled in.
  EXPECT_TRUE(data.Achievement.ActiveAchievements.empty());
  EXPECT_EQ(data.Score.BestScore, 0);
  EXPECT_FALSE(data.Tuto.bNeedTuto);
  EXPECT_TRUE(data.Tuto.bShowInGameTuto);
  EXPECT_TRUE(data.Tuto.bShowHelpButton);
  EXPECT_TRUE(data.Audio.bAmbientOn && data.Audio.bMusicOn && data.Audio.bEffectOn);
  EXPECT_EQ(data.Game.NbAppStart, 12);
  EXPECT_EQ(data.Game.NbClassicModeStarted, 5);
  EXPECT_DOUBLE_EQ(data.Game.TimePlayed, 3600.5);
  EXPECT_TRUE(data.bShouldAskRateUs);
  EXPECT_FALSE(data.bShouldSignInSocial);
}

}  // namespace
}  // namespace game
