/*
 * Tests Storage directly, without HTTP, on each back end in turn. The fixture opens a fresh
 * temporary database and prepares its schema, and its two helpers enrol players and report runs
 * under random ids. What was written is then read back through dayPack, save and achievements, so
 * the tests hold for the rules and not for the tables behind them. Further tests open a second
 * Storage on the same database, to write from two sides at once and to see that data outlasts the
 * first one.
 */
#include "pack/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "TemporaryDatabase.h"
#include "pack/Secret.h"

namespace {

using pack::Storage;
using pack_test::randomHex;

// The day is an argument of reportScore and dayPack, so two fixed strings do and the clock plays
// no part.
constexpr const char* today = "2027-01-04";
constexpr const char* tomorrow = "2027-01-05";

// The same suite on both back ends: the rules are written once in SQL, and
// both must keep them alike.
class StorageOnBackEnd : public ::testing::TestWithParam<const char*> {
 protected:
  // The initialisers rely on the order of the members: the database needs the address of the
  // place, and the storage a reference to the database. Destruction runs the other way round.
  StorageOnBackEnd()
      : place_(GetParam()), database_(pack::openDatabase(place_.address())), storage_(*database_, 8) {
    storage_.prepareSchema();
  }

  // EXPECT_EQ and not ASSERT_EQ, since the latter cannot be used in a function that returns a
  // value. The secret is thrown away, so tests that need it must enrol by hand.
  std::string enrolled(const std::string& name = "Grey Fang") {
    std::string id = randomHex(32);
    EXPECT_EQ(storage_.enrolPlayer(id, name, pack::secretHash(randomHex(64))), Storage::Enrolment::Created);
    return id;
  }

  // Each call makes a new report id and so counts as a new run. A test of retries has to call
  // reportScore itself with an id it keeps.
  Storage::ScoreReceipt report(const std::string& player, std::int64_t score, const char* day = today) {
    return storage_.reportScore(player, randomHex(32), day, score);
  }

  pack_test::TemporaryDatabase place_;
  std::unique_ptr<pack::Database> database_;
  Storage storage_;
};

INSTANTIATE_TEST_SUITE_P(Pack, StorageOnBackEnd, ::testing::ValuesIn(pack_test::backEnds),
                         pack_test::ByBackEnd());

TEST_P(StorageOnBackEnd, a_player_enrolled_again_with_the_same_secret_is_renamed_and_another_secret_is_refused) {
  std::string id = randomHex(32);
  std::string hash = pack::secretHash(randomHex(64));
  EXPECT_EQ(storage_.enrolPlayer(id, "Grey Fang", hash), Storage::Enrolment::Created);
  EXPECT_EQ(storage_.enrolPlayer(id, "Snow Paw", hash), Storage::Enrolment::Renamed);
  EXPECT_EQ(storage_.enrolPlayer(id, "Thief", pack::secretHash(randomHex(64))), Storage::Enrolment::OtherSecret);
  // The name is read back from the day's list, and a score is what puts the player there. It must
  // still be the second name, untouched by the refused third call.
  report(id, 10);
  EXPECT_EQ(storage_.dayPack(today, 10, std::nullopt).top.at(0).name, "Snow Paw");
}

TEST_P(StorageOnBackEnd, access_tells_the_owner_a_wrong_secret_an_unknown_id_and_another_players_secret) {
  std::string owner = randomHex(32);
  std::string ownerHash = pack::secretHash(randomHex(64));
  std::string otherHash = pack::secretHash(randomHex(64));
  storage_.enrolPlayer(owner, "Owner", ownerHash);
  storage_.enrolPlayer(randomHex(32), "Other", otherHash);
  EXPECT_EQ(storage_.access(owner, ownerHash), Storage::Access::Granted);
  EXPECT_EQ(storage_.access(owner, pack::secretHash(randomHex(64))), Storage::Access::WrongSecret);
  // The hash is a known one, but the id decides first: with no such player the answer is
  // UnknownPlayer, not AnotherPlayer.
  EXPECT_EQ(storage_.access(randomHex(32), ownerHash), Storage::Access::UnknownPlayer);
  EXPECT_EQ(storage_.access(owner, otherHash), Storage::Access::AnotherPlayer);
}

TEST_P(StorageOnBackEnd, a_retried_report_is_stored_once_and_changes_nothing) {
  std::string player = enrolled();
  std::string reportId = randomHex(32);
  Storage::ScoreReceipt first = storage_.reportScore(player, reportId, today, 500);
  // The retry carries a higher score on purpose. The report id alone makes it a retry; had the
  // score been looked at, the best would now be 900.
  Storage::ScoreReceipt retry = storage_.reportScore(player, reportId, today, 900);
  EXPECT_TRUE(first.stored);
  EXPECT_FALSE(retry.stored);
  EXPECT_EQ(retry.bestToday, 500);
  Storage::DayPack pack = storage_.dayPack(today, 10, player);
  EXPECT_EQ(pack.runs, 1);
  EXPECT_EQ(pack.players, 1);
  EXPECT_EQ(pack.standing->score, 500);
}

TEST_P(StorageOnBackEnd, the_day_keeps_each_players_best_and_days_are_kept_apart) {
  std::string player = enrolled();
  EXPECT_EQ(report(player, 700).bestToday, 700);
  EXPECT_EQ(report(player, 300).bestToday, 700);
  // This jump also leaves the wide band of the first scores: 2,000,000 / 1,048,576 is 1, where 700
  // gave 0. The next report is far lower but still the best of its own day.
  EXPECT_EQ(report(player, 2'000'000).bestToday, 2'000'000);
  EXPECT_EQ(report(player, 40, tomorrow).bestToday, 40);
  Storage::DayPack day = storage_.dayPack(today, 10, player);
  EXPECT_EQ(day.standing->score, 2'000'000);
  // Runs count every report of the day, 700, 300 and 2,000,000, including the one that improved
  // nothing; players count once.
  EXPECT_EQ(day.runs, 3);
  EXPECT_EQ(day.players, 1);
  Storage::DayPack next = storage_.dayPack(tomorrow, 10, player);
  EXPECT_EQ(next.standing->score, 40);
  EXPECT_EQ(next.runs, 1);
}

TEST_P(StorageOnBackEnd, a_retry_of_an_earlier_days_report_tells_no_best_today) {
  std::string player = enrolled();
  std::string reportId = randomHex(32);
  storage_.reportScore(player, reportId, today, 500);
  // A report id stays used when the day changes, so this is a retry and not a new run. The player
  // has no score on the second day, hence no best and an empty pack there.
  Storage::ScoreReceipt retry = storage_.reportScore(player, reportId, tomorrow, 500);
  EXPECT_FALSE(retry.stored);
  EXPECT_EQ(retry.bestToday, std::nullopt);
  EXPECT_EQ(storage_.dayPack(tomorrow, 10, player).players, 0);
}

// Scores spread over every level of the bands (a few points apart, across a
// middle band's edge, across a wide band's edge), with ties and bests that
// improve: each rank must be one more than the players strictly above.
TEST_P(StorageOnBackEnd, a_rank_is_one_more_than_the_players_strictly_above_and_ties_share_it) {
  // A fixed seed repeats the same sequence, so a failure can be run again.
  std::mt19937 generator(7);
  // Values on and beside the edges of the bands at 1024 and 1,048,576, with both ends of the
  // range.
  std::vector<std::int64_t> pool{0, 1, 5, 1023, 1024, 1025, 4096, 1'048'575, 1'048'576, 1'048'577, 999'999'999,
                                 1'000'000'000};
  std::vector<std::pair<std::string, std::int64_t>> bests;
  for (int i = 0; i < 60; ++i) {
    // The first 24 players go through the 12 pool values twice, which makes ties: players 1 and 13
    // both have 1.
    std::int64_t score = i < 24 ? pool[i % pool.size()] : std::uniform_int_distribution<std::int64_t>(0, 3'000'000)(generator);
    std::string player = enrolled();
    report(player, score);
    // Every fifth player improves, so counts must leave the old bands as well as enter the new.
    // Player 15 goes from 1023 to 2523, from narrow band 0 to band 2. The kept score is the best
    // that storage reports.
    if (i % 5 == 0) score = report(player, score + 1500).bestToday.value();
    bests.emplace_back(player, score);
  }
  for (const auto& [player, score] : bests) {
    // The expected rank is counted the slow way over all bests, independent of the bands. A list
    // limit of 1 below shows that the rank does not depend on the player being listed.
    auto above = std::count_if(bests.begin(), bests.end(), [&](const auto& other) { return other.second > score; });
    Storage::DayPack pack = storage_.dayPack(today, 1, player);
    ASSERT_TRUE(pack.standing);
    EXPECT_EQ(pack.standing->rank, 1 + above) << "score " << score;
    EXPECT_EQ(pack.players, 60);
  }
}

TEST_P(StorageOnBackEnd, the_top_lists_the_best_first_with_tied_players_on_one_rank) {
  std::string first = enrolled("First");
  std::string tiedA = enrolled("Tied A");
  std::string tiedB = enrolled("Tied B");
  std::string last = enrolled("Last");
  report(first, 900);
  report(tiedA, 500);
  report(tiedB, 500);
  report(last, 10);
  // The limit leaves the last player off the list, yet the standing must still be found. The
  // scores 900, 500, 500 and 10 rank 1, 2, 2 and 4: a tie uses up the rank after it.
  Storage::DayPack pack = storage_.dayPack(today, 3, last);
  ASSERT_EQ(pack.top.size(), 3u);
  EXPECT_EQ(pack.top[0].name, "First");
  EXPECT_EQ(pack.top[0].rank, 1);
  EXPECT_EQ(pack.top[1].rank, 2);
  EXPECT_EQ(pack.top[2].rank, 2);
  // Tied players are listed by the smaller id. The ids are random, so either of the two may come
  // first.
  EXPECT_EQ(pack.top[1].player, std::min(tiedA, tiedB));
  EXPECT_EQ(pack.standing->rank, 4);
  EXPECT_EQ(pack.players, 4);
  EXPECT_EQ(storage_.dayPack(today, 10, randomHex(32)).standing, std::nullopt);
}

TEST_P(StorageOnBackEnd, achievement_progress_is_merged_so_that_nothing_goes_back) {
  std::string player = enrolled();
  storage_.mergeAchievement(player, {"wolf.runs", true, false, 5});
  // Flags once true stay true and steps keep the larger number: revealed comes from the first
  // report, unlocked from the second, and 5 wins over 2.
  Storage::Achievement merged = *storage_.mergeAchievement(player, {"wolf.runs", false, true, 2});
  EXPECT_TRUE(merged.revealed);
  EXPECT_TRUE(merged.unlocked);
  EXPECT_EQ(merged.steps, 5);
  storage_.mergeAchievement(player, {"a.first", false, false, 1});
  std::vector<Storage::Achievement> kept = storage_.achievements(player);
  ASSERT_EQ(kept.size(), 2u);
  // Added last but listed first: the achievements come back ordered by id.
  EXPECT_EQ(kept[0].id, "a.first");
  EXPECT_EQ(kept[1].steps, 5);
  EXPECT_TRUE(storage_.achievements(enrolled()).empty());
}

TEST_P(StorageOnBackEnd, the_save_played_the_longest_is_kept) {
  std::string player = enrolled();
  EXPECT_EQ(storage_.putSave(player, "slot", {3600.5, "bG9uZw=="}).kept, Storage::SaveReceipt::Kept::New);
  Storage::SaveReceipt shorter = storage_.putSave(player, "slot", {10.0, "c2hvcnQ="});
  EXPECT_EQ(shorter.kept, Storage::SaveReceipt::Kept::Stored);
  EXPECT_EQ(shorter.timePlayed, 3600.5);
  EXPECT_EQ(storage_.save(player, "slot")->data, "bG9uZw==");
  // An equal time counts as new, so the later of two equally long saves is kept. New means that
  // the offered save was taken, not that the slot was empty.
  EXPECT_EQ(storage_.putSave(player, "slot", {3600.5, "dGll"}).kept, Storage::SaveReceipt::Kept::New);
  EXPECT_EQ(storage_.putSave(player, "slot", {7200.25, "bG9uZ2Vy"}).kept, Storage::SaveReceipt::Kept::New);
  std::optional<Storage::SavedGame> kept = storage_.save(player, "slot");
  EXPECT_EQ(kept->timePlayed, 7200.25);
  EXPECT_EQ(kept->data, "bG9uZ2Vy");
  EXPECT_EQ(storage_.save(player, "other"), std::nullopt);
}

TEST_P(StorageOnBackEnd, a_player_keeps_no_more_saves_and_achievements_than_allowed_but_updates_them) {
  std::string player = enrolled();
  for (std::int64_t i = 0; i < Storage::savesPerPlayer; ++i) {
    ASSERT_EQ(storage_.putSave(player, "slot" + std::to_string(i), {1.0, ""}).kept, Storage::SaveReceipt::Kept::New);
  }
  // The limit applies to new slots. A full player can still replace slot0, here with a longer
  // time, as a shorter one would be turned down for that reason instead.
  EXPECT_EQ(storage_.putSave(player, "one.more", {1.0, ""}).kept, Storage::SaveReceipt::Kept::NoRoom);
  EXPECT_EQ(storage_.putSave(player, "slot0", {2.0, ""}).kept, Storage::SaveReceipt::Kept::New);
  for (std::int64_t i = 0; i < Storage::achievementsPerPlayer; ++i) {
    ASSERT_TRUE(storage_.mergeAchievement(player, {"a" + std::to_string(i), true, false, 0}));
  }
  // At the limit a new achievement gives an empty optional, while merging into an existing one
  // still works.
  EXPECT_FALSE(storage_.mergeAchievement(player, {"one.more", true, false, 0}));
  EXPECT_EQ(storage_.mergeAchievement(player, {"a0", true, true, 0})->unlocked, true);
}

// Two servers' threads reporting at once for the same players, each server
// with its own connections to one database: every report counted once,
// every best the highest, the bands' counts still summing up.
TEST_P(StorageOnBackEnd, concurrent_reports_of_two_servers_keep_every_best_and_count_every_report_once) {
  std::unique_ptr<pack::Database> otherDatabase = pack::openDatabase(place_.address());
  Storage otherServer(*otherDatabase, 4);
  std::vector<std::string> players;
  for (int i = 0; i < 4; ++i) players.push_back(enrolled());
  std::atomic<int> failures = 0;
  std::vector<std::thread> writers;
  for (int thread = 0; thread < 8; ++thread) {
    Storage& server = thread % 2 == 0 ? storage_ : otherServer;
    // The thread number is copied because the loop goes on changing it; the rest is shared by
    // reference and must stay alive until the joins below.
    writers.emplace_back([&, thread] {
      for (int i = 0; i < 25; ++i) {
        // All 200 scores differ and lie 40,000 apart, so no two share a band of 1024. Low scores
        // can arrive after high ones, and must not replace them.
        std::int64_t score = (thread * 25 + i) * 40'000;
        const std::string& player = players[static_cast<std::size_t>(i) % players.size()];
        if (!server.reportScore(player, randomHex(32), today, score).stored) ++failures;
      }
    });
  }
  // Everything read from here on needs the writers to be finished.
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  Storage::DayPack pack = storage_.dayPack(today, 10, std::nullopt);
  EXPECT_EQ(pack.runs, 200);
  EXPECT_EQ(pack.players, 4);
  for (std::size_t p = 0; p < players.size(); ++p) {
    std::int64_t highest = 0;
    for (int thread = 0; thread < 8; ++thread) {
      // Goes through the reports this player was sent, those with i equal to p modulo 4. The last
      // thread decides: player 0 ends at (7 * 25 + 24) * 40,000 = 7,960,000 and player 1 at i = 21
      // with 7,840,000, which gives ranks 1 and 4.
      for (int i = static_cast<int>(p); i < 25; i += 4) highest = std::max<std::int64_t>(highest, (thread * 25 + i) * 40'000);
    }
    Storage::DayPack mine = storage_.dayPack(today, 1, players[p]);
    EXPECT_EQ(mine.standing->score, highest);
    auto above = std::count_if(pack.top.begin(), pack.top.end(), [&](const auto& e) { return e.score > highest; });
    EXPECT_EQ(mine.standing->rank, 1 + above);
  }
}

TEST_P(StorageOnBackEnd, what_is_kept_is_there_after_the_storage_is_opened_again) {
  std::string player = enrolled();
  report(player, 1234);
  std::unique_ptr<pack::Database> reopened = pack::openDatabase(place_.address());
  Storage again(*reopened, 2);
  // Preparing the schema a second time, on a database already in use, must leave the stored rows
  // alone.
  again.prepareSchema();
  EXPECT_EQ(again.dayPack(today, 10, player).standing->score, 1234);
}

}  // namespace
