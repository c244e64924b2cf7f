/*
 * Drives a PackGameService against a fake server over real connections and checks what the player,
 * the server, the log and the data folder each end up with. Calls return before the network
 * answers, so a test starts one, then pumps frames until its completion has run. An override on
 * the server can delay or replace an answer: returning false leaves the request to the fake
 * server, returning true means the response is already filled in. The data folder outlives any one
 * service, which lets a test end a launch and begin another as the same player.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/PackGameService.h"
#include "engine/services/PackServerAddress.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/services/FakePackServer.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using pack_test::FakePackServer;
using platform_test::TempFolder;

// Keeps every line logged while it lives, and a second list of those above or below plain
// information. The listener points at this object, so the destructor has to unhook it.
struct LoggedLines {
  LoggedLines() {
    Log::setListener([this](LogLevel level, std::string_view line) {
      // Lines may be logged by more than one thread, and two appends at once would corrupt the
      // vectors.
      const std::lock_guard lock(m_Lock);
      lines.emplace_back(line);
      if (level != LogLevel::Info) problems.emplace_back(line);
    });
  }
  ~LoggedLines() { Log::setListener(nullptr); }
  bool anyHolds(const std::string& words) const {
    for (const std::string& line : lines) {
      if (line.find(words) != std::string::npos) return true;
    }
    return false;
  }
  std::mutex m_Lock;
  std::vector<std::string> lines;
  std::vector<std::string> problems;
};

// A gate a test's server waits behind until the test opens it.
class Gate {
 public:
  // The condition is tested before the first wait and after each wake-up, so a gate opened early
  // lets a late caller straight through and a spurious wake-up lets nobody through.
  void waitOpen() {
    std::unique_lock lock(m_Lock);
    m_Opened.wait(lock, [this] { return m_bOpen; });
  }
  // Sets the flag under the lock, so that a waiter cannot miss the change between its test and its
  // sleep. Nothing closes the gate again.
  void open() {
    {
      const std::lock_guard lock(m_Lock);
      m_bOpen = true;
    }
    m_Opened.notify_all();
  }

 private:
  std::mutex m_Lock;
  std::condition_variable m_Opened;
  bool m_bOpen = false;
};

// Gives each test its own log, engine, empty data folder and server, with helpers that turn a call
// and its later completion into one step. A service made in a test is a local there, so it is
// destroyed before the members it was built on.
class PackClient : public ::testing::Test {
 protected:
  // Builds a service without signing in. Retries start at 20 ms and are capped at 100 ms, so a
  // waiting report gets many attempts within the ten seconds that pumpUntil allows. Tests of slow
  // answers pass a shorter call timeout.
  std::unique_ptr<PackGameService> launch(std::chrono::milliseconds callTimeout = 2000ms) {
    std::string why;
    std::optional<PackServerAddress> address = PackServerAddress::parse(server.url(), why);
    return std::make_unique<PackGameService>(engine, PackGameService::Settings{.Server = *address,
                                                                                .DataFolder = folder.path(),
                                                                                .ConnectTimeout = 1000ms,
                                                                                .CallTimeout = callTimeout,
                                                                                .FirstRetry = 20ms,
                                                                                .LongestRetry = 100ms});
  }

  // Runs frames' starts until done() holds: the completions arrive there.
  // Bounded (ten seconds), so that a fault fails the test instead of hanging it.
  template <class Done>
  static bool pumpUntil(PackGameService& service, Done done) {
    for (int frame = 0; frame < 2000; ++frame) {
      service.onFrameStart();
      if (done()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  // Waits for the service to have nothing under way, for tests whose completion leaves no mark
  // when the call fails.
  static bool pumpWhileBusy(PackGameService& service) {
    return pumpUntil(service, [&] { return !service.isBusy(); });
  }

  // A service with a player named Grey Fang, signed in.
  std::unique_ptr<PackGameService> signedIn(std::chrono::milliseconds callTimeout = 2000ms) {
    std::unique_ptr<PackGameService> service = launch(callTimeout);
    // A second launch on the same folder already has its name, so choosing one is skipped and the
    // same helper serves first and later launches.
    if (service->needsPlayerName()) {
      EXPECT_TRUE(service->choosePlayerName("Grey Fang"));
    }
    std::optional<bool> result;
    service->authenticate([&](bool bSignedIn) { result = bSignedIn; });
    EXPECT_TRUE(pumpUntil(*service, [&] { return result.has_value(); }));
    EXPECT_TRUE(result.value_or(false));
    return service;
  }

  // Returns what the completion said. False means not stored by now, which covers a report that
  // was refused as well as one still waiting in the queue; reportsWaiting() tells the two apart.
  std::optional<bool> reportScore(PackGameService& service, long long score) {
    std::optional<bool> result;
    service.reportScore("board", score, [&](bool bStored) { result = bStored; });
    EXPECT_TRUE(pumpUntil(service, [&] { return result.has_value(); }));
    return result;
  }

  // Reads the queue as it is on disk, not as the service remembers it. The last argument turns
  // parse exceptions off, so a broken file gives a discarded value.
  nlohmann::json queueFile() const {
    return nlohmann::json::parse(platform_test::bytesOf(folder / "pack-queue.json"), nullptr, false);
  }

  // Members are destroyed in reverse order, so the log listens until the server, folder and engine
  // are gone.
  LoggedLines log;
  Engine engine;
  TempFolder folder;
  FakePackServer server;
};

// Follows the identity through three places: the server's record, the file in the data folder and
// the log. The first two must agree on id and secret, while the secret must not appear in the log.
TEST_F(PackClient, a_sign_in_registers_the_chosen_name_with_a_secret_kept_for_the_player_alone) {
  std::unique_ptr<PackGameService> service = signedIn();
  EXPECT_TRUE(service->isSignedIn());
  ASSERT_EQ(server.players().size(), 1u);
  // A copy held by name, because the bindings on the next line refer into it.
  const auto players = server.players();
  const auto& [id, player] = *players.begin();
  EXPECT_EQ(player.Name, "Grey Fang");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(player.Secret.size(), 64u);

  struct stat status {};
  ASSERT_EQ(::stat((folder / "pack.json").c_str(), &status), 0);
  // The mask drops the file type bits; 0600 leaves reading and writing to the owner and nothing to
  // anyone else.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const nlohmann::json kept = nlohmann::json::parse(platform_test::bytesOf(folder / "pack.json"));
  EXPECT_EQ(kept["player"], id);
  EXPECT_EQ(kept["secret"], player.Secret);
  EXPECT_FALSE(log.anyHolds(player.Secret));
}

TEST_F(PackClient, a_player_without_a_name_cannot_sign_in_and_the_server_hears_nothing) {
  std::unique_ptr<PackGameService> service = launch();
  EXPECT_TRUE(service->needsPlayerName());
  std::optional<bool> result;
  service->authenticate([&](bool bSignedIn) { result = bSignedIn; });
  // No frame has been pumped here, so the refusal must have come from inside authenticate itself.
  EXPECT_EQ(result, false);
  EXPECT_FALSE(service->isSignedIn());
  EXPECT_TRUE(server.players().empty());
}

TEST_F(PackClient, names_other_players_may_see_are_short_printable_text) {
  std::unique_ptr<PackGameService> service = launch();
  // Covers a name that is empty, blank, too long at 38 characters, holding control characters, or
  // not valid UTF-8. None of them may count as a choice, so a name is still needed afterwards.
  for (const char* refused : {"", "   ", "a name far longer than any pack allows", "tab\there", "bell\a", "\xC2\x85next",
                              "\xFF\xFE"}) {
    EXPECT_FALSE(service->choosePlayerName(refused)) << refused;
  }
  EXPECT_TRUE(service->needsPlayerName());
  // Markup and accented letters are ordinary printable text, and one character is enough. Each
  // accepted name replaces the one before it and is kept exactly as given.
  for (const char* taken : {"Grey Fang", "<script>x</script>", "Lou\xC3\xA8ve d'\xC3\xA9t\xC3\xA9", "x"}) {
    EXPECT_TRUE(service->choosePlayerName(taken)) << taken;
    EXPECT_EQ(service->playerName(), taken);
  }
}

TEST_F(PackClient, a_later_launch_on_the_same_data_folder_knows_the_player_again) {
  // Ends the first launch completely before the second reads the folder. One player on the server
  // afterwards shows that the second sign-in reused the identity and did not register another.
  signedIn().reset();
  std::unique_ptr<PackGameService> again = signedIn();
  EXPECT_FALSE(again->needsPlayerName());
  EXPECT_EQ(again->playerName(), "Grey Fang");
  EXPECT_EQ(server.players().size(), 1u);
}

TEST_F(PackClient, a_score_reaches_the_server_once_with_the_players_secret) {
  std::unique_ptr<PackGameService> service = signedIn();
  EXPECT_EQ(reportScore(*service, 1234), true);
  EXPECT_EQ(server.scoresStored(), std::vector<long long>{1234});
  EXPECT_EQ(service->reportsWaiting(), 0u);
  // An emptied queue is written back to disk as well; a report left in the file would be sent
  // again by the next launch.
  EXPECT_TRUE(queueFile()["reports"].empty());
  const std::string secret = server.players().begin()->second.Secret;
  EXPECT_EQ(server.authorizationHeaders().back(), "Bearer " + secret);
}

TEST_F(PackClient, nothing_is_sent_for_a_player_signed_out_nor_for_a_scene_without_a_finished_run) {
  std::unique_ptr<PackGameService> service = signedIn();
  // A negative score stands for no finished run. It is refused although the player is signed in,
  // and the last check shows that it never reached the server.
  EXPECT_EQ(reportScore(*service, -1), false);
  service->signOut();
  EXPECT_FALSE(service->isSignedIn());
  EXPECT_EQ(reportScore(*service, 500), false);
  std::optional<bool> achieved;
  service->reportAchievementProgress("tundrel.achievement.fever", 100, [&](bool bStored) { achieved = bStored; });
  // Checked without pumping: a signed-out player's report is answered within the call.
  EXPECT_EQ(achieved, false);
  EXPECT_TRUE(server.scoreReportsReceived().empty());
}

TEST_F(PackClient, an_achievement_unlocked_reaches_the_server_revealed_and_unlocked) {
  std::unique_ptr<PackGameService> service = signedIn();
  std::optional<bool> stored;
  service->reportAchievementProgress("tundrel.achievement.fever", 100, [&](bool bStored) { stored = bStored; });
  ASSERT_TRUE(pumpUntil(*service, [&] { return stored.has_value(); }));
  EXPECT_EQ(stored, true);
  ASSERT_EQ(server.achievementsReceived().size(), 1u);
  EXPECT_EQ(server.achievementsReceived()[0].first, "tundrel.achievement.fever");
  // Progress of 100 arrives as an unlocked achievement, which is also marked revealed, with no
  // steps counted.
  EXPECT_EQ(server.achievementsReceived()[0].second,
            nlohmann::json({{"revealed", true}, {"unlocked", true}, {"steps", 0}}));
}

// A lost answer leaves the client unable to tell whether its score was stored. It therefore
// repeats the report under the same id, and the server can recognise the second copy.
TEST_F(PackClient, a_score_whose_answer_was_lost_goes_again_with_the_same_report_id_and_is_stored_once) {
  std::unique_ptr<PackGameService> service = signedIn(300ms);
  int calls = 0;
  // The client gives up after 300 ms while the first handler sleeps for 600 ms. The counter moves
  // for score requests alone, because the path is tested first, so the retry is not delayed.
  server.setOverride([&calls](const httplib::Request& request, httplib::Response&) {
    // The first report is stored, but its answer comes after the client gave up.
    if (request.path.ends_with("/scores") && ++calls == 1) std::this_thread::sleep_for(600ms);
    return false;
  });
  EXPECT_EQ(reportScore(*service, 4321), false);
  // The retry is stored at once; the first copy reaches the store when the
  // slow answer is over.
  ASSERT_TRUE(pumpUntil(*service, [&] { return service->reportsWaiting() == 0 && server.scoreReportsReceived().size() >= 2; }));
  const auto received = server.scoreReportsReceived();
  // Both copies carry one id, so two reports received still make one score stored.
  EXPECT_EQ(received[0].first, received[1].first);
  EXPECT_EQ(server.scoresStored(), std::vector<long long>{4321});
}

TEST_F(PackClient, with_the_server_down_a_score_waits_in_the_data_folder_and_arrives_once_after_a_restart) {
  std::unique_ptr<PackGameService> service = signedIn();
  server.stop();
  // False here means not stored yet: the report is counted as waiting and is already in the file,
  // which is what lets it survive the restart.
  EXPECT_EQ(reportScore(*service, 777), false);
  EXPECT_EQ(service->reportsWaiting(), 1u);
  ASSERT_EQ(queueFile()["reports"].size(), 1u);
  EXPECT_EQ(queueFile()["reports"][0]["score"], 777);
  EXPECT_TRUE(log.anyHolds("wait for the server"));
  // The first service must be gone before the server returns, or it could deliver the score itself
  // and the restart would prove nothing.
  service.reset();

  server.start();
  // Minus one means that today's pack has not been asked for yet. The value is written on a server
  // thread and read by the test, hence the atomic.
  std::atomic<int> storedWhenRead{-1};
  server.setOverride([&](const httplib::Request& request, httplib::Response&) {
    if (request.path == "/v1/leaderboard/today") storedWhenRead = static_cast<int>(server.scoresStored().size());
    return false;
  });
  std::unique_ptr<PackGameService> restarted = signedIn();
  restarted->loadTodayScores("board", 10, {});
  ASSERT_TRUE(pumpUntil(*restarted, [&] { return restarted->reportsWaiting() == 0 && storedWhenRead >= 0; }));
  EXPECT_EQ(server.scoresStored(), std::vector<long long>{777});
  EXPECT_TRUE(queueFile()["reports"].empty());
  // Today's pack, read once signed in again, counts the score that waited.
  EXPECT_EQ(storedWhenRead, 1);
}

// Nothing but frames happens after the server returns, so the delivery has to come from the
// service's own retries and the sign-in it already had.
TEST_F(PackClient, a_score_waiting_goes_as_soon_as_the_server_is_back_without_a_new_sign_in) {
  std::unique_ptr<PackGameService> service = signedIn();
  server.stop();
  EXPECT_EQ(reportScore(*service, 90), false);
  server.start();
  ASSERT_TRUE(pumpUntil(*service, [&] { return service->reportsWaiting() == 0; }));
  ASSERT_TRUE(pumpWhileBusy(*service));
  EXPECT_EQ(server.scoresStored(), std::vector<long long>{90});
  EXPECT_TRUE(log.anyHolds("the server is back"));
}

TEST_F(PackClient, frames_go_on_and_settling_gives_up_at_its_bound_while_the_server_holds_a_call) {
  std::unique_ptr<PackGameService> service = signedIn();
  Gate gate;
  server.setOverride([&gate](const httplib::Request& request, httplib::Response&) {
    if (request.path == "/v1/leaderboard/today") gate.waitOpen();
    return false;
  });
  std::optional<bool> loaded;
  service->loadTodayScores("board", 10, [&](bool bLoaded, const LeaderboardScores&) { loaded = bLoaded; });
  // These frames run without a pause while the server is stuck behind the gate. If the start of a
  // frame waited for the network, the loop would stall here and the gate would not be opened.
  for (int frame = 0; frame < 20; ++frame) service->onFrameStart();
  EXPECT_FALSE(loaded.has_value());
  EXPECT_TRUE(service->isBusy());
  // The end of a run waits no longer than it said for an answer held back.
  EXPECT_FALSE(service->settle(100ms));
  EXPECT_FALSE(loaded.has_value());
  // From here the held call can finish, and its completion still arrives: giving up in settle did
  // not cancel it.
  gate.open();
  ASSERT_TRUE(pumpUntil(*service, [&] { return loaded.has_value(); }));
  EXPECT_EQ(loaded, true);
}

TEST_F(PackClient, a_server_that_answers_too_late_or_not_at_all_fails_the_call) {
  // The server needs 600 ms for any answer and the client allows 200 ms, so the call must fail by
  // timeout.
  std::unique_ptr<PackGameService> service = signedIn(200ms);
  server.setOverride([](const httplib::Request&, httplib::Response&) {
    std::this_thread::sleep_for(600ms);
    return false;
  });
  std::optional<bool> loaded;
  service->loadTodayScores("board", 10, [&](bool bLoaded, const LeaderboardScores&) { loaded = bLoaded; });
  ASSERT_TRUE(pumpUntil(*service, [&] { return loaded.has_value(); }));
  EXPECT_EQ(loaded, false);

  server.setOverride({});
  server.stop();
  // The folder already holds a named player, so this sign-in is not refused for want of a name and
  // has to fail on the connection.
  std::unique_ptr<PackGameService> offline = launch();
  std::optional<bool> signedInResult;
  offline->authenticate([&](bool bSignedIn) { signedInResult = bSignedIn; });
  ASSERT_TRUE(pumpUntil(*offline, [&] { return signedInResult.has_value(); }));
  EXPECT_EQ(signedInResult, false);
  EXPECT_FALSE(offline->isSignedIn());
}

// Each completion starts the next call, so the service may look finished between two links of the
// chain. Settling has to run completions and then look again for new work before it may return
// true.
TEST_F(PackClient, settling_runs_every_completion_of_a_chain_of_calls_and_the_calls_they_make) {
  std::unique_ptr<PackGameService> service = launch();
  ASSERT_TRUE(service->choosePlayerName("Grey Fang"));
  std::optional<bool> stored;
  std::optional<bool> loaded;
  // As the game does: signed in, the score goes, and once stored the pack is read.
  service->authenticate([&](bool bSignedIn) {
    ASSERT_TRUE(bSignedIn);
    service->reportScore("board", 4000, [&](bool bStored) {
      stored = bStored;
      service->loadTodayScores("board", 10, [&](bool bLoaded, const LeaderboardScores&) { loaded = bLoaded; });
    });
  });
  // Ten seconds is the upper bound, not the time spent; true says that everything finished within
  // it.
  EXPECT_TRUE(service->settle(10s));
  EXPECT_EQ(stored, true);
  EXPECT_EQ(loaded, true);
  EXPECT_FALSE(service->isBusy());
}

TEST_F(PackClient, todays_pack_reads_the_best_players_and_the_local_players_line) {
  std::unique_ptr<PackGameService> service = signedIn();
  const std::string me = server.players().begin()->first;
  // The handler answers one path itself and leaves the others alone. It also checks that the
  // request names the player and passes on the limit of 10.
  server.setOverride([me](const httplib::Request& request, httplib::Response& response) {
    if (request.path != "/v1/leaderboard/today") return false;
    EXPECT_EQ(request.get_param_value("player"), me);
    EXPECT_EQ(request.get_param_value("limit"), "10");
    const nlohmann::json body = {{"day", "2027-01-04"},
                                 {"total", 1000},
                                 {"top",
                                  {{{"rank", 1}, {"name", "Swift"}, {"score", 9000}, {"player", std::string(32, 'a')}},
                                   {{"rank", 2}, {"name", "Grey Fang"}, {"score", 4000}, {"player", me}}}},
                                 {"player", {{"rank", 2}, {"score", 4000}}}};
    response.set_content(body.dump(), "application/json");
    return true;
  });
  std::optional<LeaderboardScores> scores;
  service->loadTodayScores("board", 10, [&](bool bLoaded, const LeaderboardScores& loaded) {
    // Set on success alone, so a value found later proves that the completion ran and that the
    // load succeeded.
    if (bLoaded) scores = loaded;
  });
  ASSERT_TRUE(pumpWhileBusy(*service));
  ASSERT_TRUE(scores.has_value());
  // The total is taken as the server sent it and is not counted from the list, which has two
  // entries here.
  EXPECT_EQ(scores->Total, 1000);
  ASSERT_EQ(scores->Top.size(), 2u);
  EXPECT_EQ(scores->Top[0].Name, "Swift");
  EXPECT_FALSE(scores->Top[0].bLocalPlayer);
  EXPECT_TRUE(scores->Top[1].bLocalPlayer);
  ASSERT_TRUE(scores->LocalPlayer.has_value());
  EXPECT_EQ(scores->LocalPlayer->Rank, 2);
  EXPECT_EQ(scores->LocalPlayer->Score, 4000);
}

// One answer the server gives, as status and body, with a name for the case.
struct BadAnswerCase {
  const char* name;
  int status;
  const char* body;
};

// PackClient is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PackBadAnswers : public PackClient, public ::testing::WithParamInterface<BadAnswerCase> {};

TEST_P(PackBadAnswers, a_leaderboard_answer_the_game_cannot_read_is_a_failure_and_nothing_breaks) {
  // Launched but not signed in, because the override answers every request with the bad body. The
  // leaderboard can be asked for without a sign-in.
  std::unique_ptr<PackGameService> service = launch();
  const BadAnswerCase& c = GetParam();
  server.setOverride([&c](const httplib::Request&, httplib::Response& response) {
    response.status = c.status;
    response.set_content(c.body, "application/json");
    return true;
  });
  std::optional<bool> loaded;
  service->loadTodayScores("board", 10, [&](bool bLoaded, const LeaderboardScores&) { loaded = bLoaded; });
  ASSERT_TRUE(pumpUntil(*service, [&] { return loaded.has_value(); }));
  EXPECT_EQ(loaded, false);
}

// The first two bodies are not a JSON object, the next six each have a field of the wrong type or
// out of range, such as a rank of 0, and the last two are readable errors that must fail by their
// status.
INSTANTIATE_TEST_SUITE_P(
    Answers, PackBadAnswers,
    ::testing::Values(
        BadAnswerCase{"not_json", 200, "<html>hello</html>"},
        BadAnswerCase{"an_array", 200, "[]"},
        BadAnswerCase{"total_as_text", 200, R"({"day":"d","total":"many","top":[],"player":null})"},
        BadAnswerCase{"negative_total", 200, R"({"day":"d","total":-1,"top":[],"player":null})"},
        BadAnswerCase{"top_not_a_list", 200, R"({"day":"d","total":1,"top":{},"player":null})"},
        BadAnswerCase{"rank_zero", 200, R"({"day":"d","total":1,"top":[{"rank":0,"name":"a","score":1}],"player":null})"},
        BadAnswerCase{"score_as_text", 200, R"({"day":"d","total":1,"top":[{"rank":1,"name":"a","score":"1"}],"player":null})"},
        BadAnswerCase{"player_a_number", 200, R"({"day":"d","total":1,"top":[],"player":3})"},
        BadAnswerCase{"server_error", 500, R"({"error":{"code":"internal","message":"down"}})"},
        BadAnswerCase{"rate_limited", 429, R"({"error":{"code":"slow_down","message":"too many"}})"}),
    test_support::ByCaseName());

// A 422 is final, unlike a server that is down: the completion says false in both cases, but here
// the report leaves the queue, since repeating it would get the same refusal.
TEST_F(PackClient, a_report_the_server_will_never_take_is_dropped_and_logged) {
  std::unique_ptr<PackGameService> service = signedIn();
  server.setOverride([](const httplib::Request& request, httplib::Response& response) {
    if (!request.path.ends_with("/scores")) return false;
    response.status = 422;
    response.set_content(R"({"error":{"code":"out_of_range","message":"score out of range"}})", "application/json");
    return true;
  });
  EXPECT_EQ(reportScore(*service, 2000000000), false);
  EXPECT_EQ(service->reportsWaiting(), 0u);
  EXPECT_TRUE(log.anyHolds("will never take"));
  EXPECT_TRUE(log.anyHolds("score out of range"));
}

TEST_F(PackClient, a_damaged_queue_file_is_kept_beside_and_the_reports_it_still_holds_are_sent) {
  // Of the three entries, the first has a 32-character id and the score 55, the second has an id
  // that is too short, and the third is a bare number. Only the first can be sent.
  const std::string good = std::string(32, 'b');
  platform_test::writeBytes(folder / "pack-queue.json",
                            R"({"reports":[{"report":")" + good + R"(","score":55},{"report":"short","score":3},7]})");
  std::unique_ptr<PackGameService> service = signedIn();
  EXPECT_TRUE(log.anyHolds("cannot be read"));
  bool bCopyKept = false;
  // The copy's name goes on after this prefix, so the folder is searched for the beginning alone.
  for (const std::string& name : folder.entryNames()) bCopyKept |= name.starts_with("pack-queue.json.unreadable-");
  EXPECT_TRUE(bCopyKept);
  ASSERT_TRUE(pumpUntil(*service, [&] { return service->reportsWaiting() == 0; }));
  ASSERT_EQ(server.scoreReportsReceived().size(), 1u);
  EXPECT_EQ(server.scoreReportsReceived()[0], std::make_pair(good, 55LL));
}

// Here no report can be rescued, so the queue starts empty. A new score must still go through, and
// the damage must be logged as more than plain information.
TEST_F(PackClient, a_queue_file_that_is_no_json_at_all_is_kept_and_the_game_goes_on) {
  platform_test::writeBytes(folder / "pack-queue.json", "\x01\x02 not json");
  std::unique_ptr<PackGameService> service = signedIn();
  EXPECT_EQ(service->reportsWaiting(), 0u);
  EXPECT_EQ(reportScore(*service, 12), true);
  EXPECT_FALSE(log.problems.empty());
}

TEST_F(PackClient, a_damaged_identity_is_kept_for_the_player_alone_and_a_name_is_asked_for_again) {
  // Readable JSON, but id and secret have 6 characters each where a registered player has 32 and
  // 64, so the whole identity is rejected, its name included.
  platform_test::writeBytes(folder / "pack.json", R"({"player":"nothex","secret":"s3cr3t","name":"Grey"})");
  std::unique_ptr<PackGameService> service = launch();
  EXPECT_TRUE(service->needsPlayerName());
  EXPECT_TRUE(log.anyHolds("cannot be read"));
  for (const std::string& name : folder.entryNames()) {
    if (!name.starts_with("pack.json.unreadable-")) continue;
    struct stat status {};
    ASSERT_EQ(::stat((folder / name).c_str(), &status), 0);
    // The damaged file may still hold a usable secret, so its copy gets the same owner-only access
    // as the identity.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // One copy is enough; the failure below is reached when the loop has found none.
    return;
  }
  ADD_FAILURE() << "no copy of the damaged identity";
}

TEST_F(PackClient, of_two_saved_games_the_one_played_longest_is_kept) {
  std::unique_ptr<PackGameService> service = signedIn();
  server.storeSave("progress", 100, "c2VydmVy");  // "server"
  std::optional<bool> committed;
  service->commitSavedGame({.Name = "progress", .TimePlayed = 50, .Data = "shorter"}, [&](bool b) { committed = b; });
  ASSERT_TRUE(pumpUntil(*service, [&] { return committed.has_value(); }));
  // True although the server keeps its own save: 50 is less than 100, so the conflict is settled
  // in favour of the longer game, and that counts as success.
  EXPECT_EQ(committed, true);
  EXPECT_EQ(server.save("progress").value()["time_played"], 100.0);

  std::optional<SavedGame> opened;
  service->openSavedGame("progress", [&](bool bOpened, const SavedGame& game) {
    if (bOpened) opened = game;
  });
  ASSERT_TRUE(pumpWhileBusy(*service));
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->Data, "server");
  EXPECT_EQ(opened->TimePlayed, 100.0);

  // Cleared so that the next wait is for the second commit and does not end on the first one's
  // answer. This time 200 beats 100 and the server's save is replaced.
  committed.reset();
  service->commitSavedGame({.Name = "progress", .TimePlayed = 200, .Data = "longer"}, [&](bool b) { committed = b; });
  ASSERT_TRUE(pumpUntil(*service, [&] { return committed.has_value(); }));
  std::optional<SavedGame> read;
  service->readSavedGame("progress", [&](bool bRead, const SavedGame& game) {
    if (bRead) read = game;
  });
  ASSERT_TRUE(pumpWhileBusy(*service));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Data, "longer");
  // The data travels and is stored as Base64, while callers see the plain bytes on both sides.
  EXPECT_EQ(server.save("progress").value()["data"], "bG9uZ2Vy");
}

TEST_F(PackClient, a_saved_game_the_server_never_had_opens_empty) {
  std::unique_ptr<PackGameService> service = signedIn();
  std::optional<SavedGame> opened;
  service->openSavedGame("progress", [&](bool bOpened, const SavedGame& game) {
    if (bOpened) opened = game;
  });
  ASSERT_TRUE(pumpWhileBusy(*service));
  // A missing save is a success with no data and no time played, so a first launch needs no
  // special case.
  ASSERT_TRUE(opened.has_value());
  EXPECT_TRUE(opened->Data.empty());
  EXPECT_EQ(opened->TimePlayed, 0.0);
}

}  // namespace
}  // namespace engine
