// Records a player could bring back from an old game, a crash, a newer game or
// a hand that edited them: whatever was stored, the game starts, keeps a copy
// of what it could not take as it was, says so once as an error, and stores a
// record it can read back whole.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/online/ObjectivesTestSupport.h"
#include "support/CaseNames.h"

namespace {

using objectives_test::ObjectivesTest;

// One stored text and what a launch must make of it. The copy's reason also decides whether an
// error is expected, as the two go together.
struct StoredRecordCase {
  const char* name;
  std::string stored;
  // The copy kept beside the store: "" for none, else its reason.
  const char* copyReason;
  // Fields of the record in memory after the launch (a part of its JSON).
  const char* afterLaunch;
  // The level the objectives stand at after the launch: 2 where the stored list could be used, 1
  // where it had to be started again.
  int level;
};

// The objectives of level 2, ids 3, 4 and 5, as a field without outer braces so that cases can
// join more fields to it. With it in a record, a level of 2 shows that damage elsewhere did not
// cost the player the objectives. It stands above kCases because constants of one file are built
// in the order they are written.
const std::string kLevel2 =
    R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":3,"bUnlocked":true},)"
    R"({"Achievement":4,"bUnlocked":false},{"Achievement":5,"bUnlocked":false}]})";

// Always writes version 3, so the cases about other versions spell out their whole record instead.
std::string Record(const std::string& fields) { return "{\"Version\":3," + fields + "}"; }

// A newer game's field, as a damaged or hostile one could hold it: 60,000
// lists deep (120 KB).
const std::string kDeepField = R"("Shiny":)" + std::string(60000, '[') + std::string(60000, ']');

// Values out of range are moved to the nearest allowed one: 9999999999 becomes 2147483647 and -50
// becomes 0, while a launch count of -7 becomes 0 and then 1 for this launch. Values of the wrong
// kind, such as "4321" or 1.5, give the default instead. 12345.0 and 1.2345e4 are whole numbers
// written differently, so they are taken without a copy or an error. Launches are counted after
// the repair, which is why a stored 4 is expected as 5.
const StoredRecordCase kCases[] = {
    {"a_whole_record", Record(kLevel2 + R"(,"Score":{"BestScore":4321},"Game":{"NbAppStart":4,"TimePlayed":12.5})"),
     "", R"({"Score":{"BestScore":4321},"Game":{"NbAppStart":5,"TimePlayed":12.5}})", 2},
    {"launches_at_the_int_limit_stay_there", Record(kLevel2 + R"(,"Game":{"NbAppStart":2147483647})"), "",
     R"({"Game":{"NbAppStart":2147483647}})", 2},
    {"counts_past_the_int_limit_stop_at_it",
     Record(kLevel2 + R"(,"Score":{"BestScore":9999999999},"Game":{"NbClassicModeStarted":4294967296})"),
     "repaired", R"({"Score":{"BestScore":2147483647},"Game":{"NbClassicModeStarted":2147483647}})", 2},
    {"negative_counts_scores_and_times_are_put_at_zero",
     Record(kLevel2 + R"(,"Score":{"BestScore":-50},"Game":{"NbAppStart":-7,"NbClassicModeStarted":-1,"TimePlayed":-3.5})"),
     "repaired", R"({"Score":{"BestScore":0},"Game":{"NbAppStart":1,"NbClassicModeStarted":0,"TimePlayed":0.0}})", 2},
    {"objective_ids_far_out_of_range_start_again_at_level_1",
     Record(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":999,"bUnlocked":false},)"
            R"({"Achievement":1000,"bUnlocked":false},{"Achievement":1001,"bUnlocked":false}]})"),
     "repaired", "{}", 1},
    {"negative_objective_ids_start_again_at_level_1",
     Record(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":-7,"bUnlocked":true},)"
            R"({"Achievement":-6,"bUnlocked":true},{"Achievement":-5,"bUnlocked":true}]})"),
     "repaired", "{}", 1},
    {"objective_ids_past_the_table_start_again_at_level_1",
     Record(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":32,"bUnlocked":false},)"
            R"({"Achievement":33,"bUnlocked":false},{"Achievement":34,"bUnlocked":false}]})"),
     "repaired", "{}", 1},
    {"objective_ids_at_the_int_limit_start_again_at_level_1",
     Record(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":2147483647,"bUnlocked":false},)"
            R"({"Achievement":2147483647,"bUnlocked":false},{"Achievement":2147483647,"bUnlocked":false}]})"),
     "repaired", "{}", 1},
    {"an_objective_id_as_text_leaves_out_the_whole_list",
     Record(R"("Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":"3","bUnlocked":true},)"
            R"({"Achievement":4,"bUnlocked":false},{"Achievement":5,"bUnlocked":false}]})"),
     "repaired", "{}", 1},
    {"a_best_score_as_text", Record(kLevel2 + R"(,"Score":{"BestScore":"4321"})"), "repaired",
     R"({"Score":{"BestScore":0}})", 2},
    {"a_best_score_with_a_fraction", Record(kLevel2 + R"(,"Score":{"BestScore":1.5})"), "repaired",
     R"({"Score":{"BestScore":0}})", 2},
    {"a_best_score_in_a_list", Record(kLevel2 + R"(,"Score":{"BestScore":[4321]})"), "repaired",
     R"({"Score":{"BestScore":0}})", 2},
    {"a_time_played_as_text", Record(kLevel2 + R"(,"Game":{"TimePlayed":"1234.5"})"), "repaired",
     R"({"Game":{"TimePlayed":0.0}})", 2},
    {"a_tutorial_flag_as_text", Record(kLevel2 + R"(,"Tuto":{"bShowInGameTuto":"false"})"), "repaired",
     R"({"Tuto":{"bShowInGameTuto":true}})", 2},
    {"the_objectives_version_as_text",
     Record(R"("Achievement":{"Version":"26","ActiveAchievements":[{"Achievement":3,"bUnlocked":true},)"
            R"({"Achievement":4,"bUnlocked":false},{"Achievement":5,"bUnlocked":false}]})"),
     "repaired", "{}", 1},
    {"a_key_this_version_does_not_know", Record(kLevel2 + R"(,"Shiny":{"a":1})"), "repaired", "{}", 2},
    {"a_newer_version_stays_newer",
     R"({"Version":4,)" + kLevel2 + R"(,"Score":{"BestScore":900},"Pets":["owl"],"Game":{"Rank":3}})", "newer",
     R"({"Version":4,"Score":{"BestScore":900}})", 2},
    {"a_newer_record_with_a_field_nested_too_deep_to_keep",
     R"({"Version":4,)" + kLevel2 + R"(,"Score":{"BestScore":12345},"Pets":["owl"],)" + kDeepField + "}", "newer",
     R"({"Version":4,"Score":{"BestScore":12345}})", 2},
    {"a_record_of_this_version_with_a_field_nested_too_deep",
     Record(kLevel2 + R"(,"Score":{"BestScore":12345},)" + kDeepField), "repaired", R"({"Score":{"BestScore":12345}})",
     2},
    {"a_time_played_past_any_double_keeps_the_best_score",
     Record(kLevel2 + R"(,"Score":{"BestScore":12345},"Game":{"NbAppStart":4,"TimePlayed":1e400})"), "repaired",
     R"({"Score":{"BestScore":12345},"Game":{"NbAppStart":5,"TimePlayed":0.0}})", 2},
    {"a_best_score_past_any_double_is_the_largest", Record(kLevel2 + R"(,"Score":{"BestScore":1e400})"), "repaired",
     R"({"Score":{"BestScore":2147483647}})", 2},
    {"a_best_score_written_with_a_point_is_that_score", Record(kLevel2 + R"(,"Score":{"BestScore":12345.0})"), "",
     R"({"Score":{"BestScore":12345}})", 2},
    {"a_best_score_written_with_an_exponent_is_that_score", Record(kLevel2 + R"(,"Score":{"BestScore":1.2345e4})"),
     "", R"({"Score":{"BestScore":12345}})", 2},
    {"a_best_score_past_64_bits_is_the_largest",
     Record(kLevel2 + R"(,"Score":{"BestScore":18446744073709551617},"Game":{"NbAppStart":4})"), "repaired",
     R"({"Score":{"BestScore":2147483647},"Game":{"NbAppStart":5}})", 2},
    {"a_best_score_given_twice_keeps_the_first",
     Record(kLevel2 + R"(,"Score":{"BestScore":12345,"BestScore":1})"), "repaired", R"({"Score":{"BestScore":12345}})",
     2},
    {"a_version_of_0_is_damage_not_an_upgrade", R"({"Version":0,)" + kLevel2 + R"(,"Score":{"BestScore":12345}})",
     "repaired", R"({"Version":3,"Score":{"BestScore":12345}})", 2},
    {"a_negative_version_is_damage_not_an_upgrade",
     R"({"Version":-5,)" + kLevel2 + R"(,"Score":{"BestScore":12345}})", "repaired",
     R"({"Version":3,"Score":{"BestScore":12345}})", 2},
    {"everything_at_once",
     R"({"Version":4,"Achievement":{"Version":26,"ActiveAchievements":[{"Achievement":999,"bUnlocked":true},)"
     R"({"Achievement":-7,"bUnlocked":false},{"Achievement":32,"bUnlocked":false}]},)"
     R"("Score":{"BestScore":"4321"},"Tuto":{"bShowInGameTuto":"false"},)"
     R"("Game":{"NbAppStart":2147483647,"NbClassicModeStarted":2147483647,"TimePlayed":"1234.5"},"Pets":["owl"]})",
     "newer", R"({"Version":4,"Game":{"NbAppStart":2147483647,"NbClassicModeStarted":2147483647}})", 1},
};

class StoredRecordRepair : public ObjectivesTest, public ::testing::WithParamInterface<StoredRecordCase> {
 protected:
  // Collects copies whatever their reason, so that one made under the wrong reason, or a second
  // one, is noticed too.
  std::vector<std::string> CopiesKept() {
    std::vector<std::string> copies;
    for (const std::string& name : game.dataFolderEntries()) {
      if (name.starts_with("prefs.json.AppData.")) copies.push_back(name);
    }
    return copies;
  }
};

TEST_P(StoredRecordRepair, the_game_plays_on_with_a_copy_of_what_it_could_not_take_and_stores_a_whole_record) {
  const StoredRecordCase& c = GetParam();
  // Stored before Launch, which reads it; the error, the record in memory and the copy are then
  // checked before the quit saves over the stored text.
  game.storeRecord(c.stored);
  Launch();
  const bool bCopied = *c.copyReason != '\0';

  // Exactly one error however many fields were bad, and none at all for a record that was taken as
  // it was.
  EXPECT_EQ(game.log().count(engine::LogLevel::Error), bCopied ? 1u : 0u);
  const nlohmann::json inMemory = nlohmann::json::parse(engine::toJson(Data()));
  nlohmann::json withExpected = inMemory;
  // Lays the expected fields over the record in memory. If that changes nothing, they were all
  // there already; with {"Score":{"BestScore":0}} over a score of 4321 the two would differ.
  // Fields the case does not name are left out of the comparison, so a bare {} expects nothing
  // here and the level check does the work.
  withExpected.merge_patch(nlohmann::json::parse(c.afterLaunch));
  EXPECT_EQ(inMemory, withExpected) << "expected " << c.afterLaunch;
  EXPECT_EQ(Objectives().GetLevel(), c.level);
  // Ties the multiplier to the level: 10 at level 1 and 12 at level 2.
  EXPECT_EQ(Objectives().GetScoreMultiplier(), 2 * c.level + 8);
  game.runFrames(1);

  const std::vector<std::string> copies = CopiesKept();
  if (bCopied) {
    ASSERT_EQ(copies.size(), 1u);
    // The reason is followed by a dash, so it must match as a whole and not just as the start of a
    // longer word.
    EXPECT_TRUE(copies[0].starts_with(std::string("prefs.json.AppData.") + c.copyReason + "-")) << copies[0];
    EXPECT_EQ(platform_test::bytesOf(game.dataFolder() / copies[0]), c.stored) << "kept byte for byte";
  } else {
    EXPECT_TRUE(copies.empty());
  }

  // What is stored now reads back whole, in range, at one level.
  game.engine().quit();
  const std::string saved = game.recordOnDisk();
  game::AppData reread;
  // Reads the saved text into a new record. No problems here means that the next launch would have
  // nothing to repair and would make no further copy.
  const engine::RecordReading reading = engine::fromJson(saved, reread);
  EXPECT_TRUE(reading.bReadable);
  EXPECT_TRUE(reading.problems.empty()) << saved;
  // Checked on its own, because a list of objectives can be well-formed JSON and still not be one
  // the game can play on from.
  EXPECT_TRUE(reread.Achievement.IsUsable()) << saved;
  if (reread.Version > 3) {
    // Each case of version 4 carries Pets, which must outlive the save. A new case of a newer
    // version needs an unknown field as well, or it fails here.
    EXPECT_FALSE(reading.unknownKeys.empty()) << "a newer game's fields are kept: " << saved;
  } else {
    // In a record of this version an unknown key such as Shiny is damage: it is dropped from what
    // is saved and survives only in the copy.
    EXPECT_TRUE(reading.unknownKeys.empty()) << saved;
  }
}

INSTANTIATE_TEST_SUITE_P(Records, StoredRecordRepair, ::testing::ValuesIn(kCases), test_support::ByCaseName{});

class NewerStoredRecord : public ObjectivesTest {};

TEST_F(NewerStoredRecord, keeps_what_this_game_does_not_know_and_stores_what_it_does_as_it_holds_it) {
  // Unknown fields sit at three depths: Pets at the top, Ranked beside a known score, and Stars
  // inside an objective. The objectives are also of a later version, 27, with a single entry.
  const std::string stored =
      R"({"Version":4,"Achievement":{"Version":27,"ActiveAchievements":[{"Achievement":12,"Stars":2}]},)"
      R"("Score":{"BestScore":4321,"Ranked":true},"Pets":["owl"]})";
  game.storeRecord(stored);
  Launch();
  game.runFrames(1);
  EXPECT_EQ(Objectives().GetLevel(), 1) << "played at level 1, as this game cannot go on from the newer objectives";
  // Changed after the launch, so that the save has to combine new values from memory with the
  // fields it only carries along.
  Data().Game.NbClassicModeStarted = 6;

  game.engine().quit();

  const nlohmann::json saved = nlohmann::json::parse(game.recordOnDisk());
  EXPECT_EQ(saved["Version"], 4);
  EXPECT_EQ(saved["Pets"], nlohmann::json::parse(R"(["owl"])"));
  // Compares the whole object, so the unknown Ranked must still stand next to the score and
  // nothing else may have been added.
  EXPECT_EQ(saved["Score"], nlohmann::json::parse(R"({"BestScore":4321,"Ranked":true})"));
  // The objectives are the exception to keeping newer data: the game started its own list, so
  // their version goes from 27 to 26 and three entries replace the stored one, while the record
  // itself stays at version 4.
  EXPECT_EQ(saved["Achievement"]["Version"], 26);
  EXPECT_EQ(saved["Achievement"]["ActiveAchievements"].size(), 3u);
  EXPECT_EQ(saved["Game"]["NbClassicModeStarted"], 6) << "what this game keeps is saved in it";
}

}  // namespace
