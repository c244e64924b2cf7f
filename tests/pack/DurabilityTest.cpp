/*
 * Kills a real server in the middle of heavy reporting and checks that what it acknowledged
 * survives. PackProcess starts the server and learns its port from the log; reportUntilKilled
 * sends scores from many threads while another thread waits for enough answers and then kills the
 * process. The test restarts the server on the same database and compares the acknowledged reports
 * with the stored rows, the run counts and the leaderboard. Reports stored but never acknowledged
 * are allowed, so the totals are checked against the rows and not against the answers.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <thread>

#include "TemporaryDatabase.h"
#include "pack/Database.h"

// POSIX leaves the declaration of this variable to the program; it hands the test's own
// environment to the server.
extern char** environ;

namespace {

using nlohmann::json;
using pack_test::randomHex;

// The real tundrel-pack, in a process of its own so that it can be killed.
class PackProcess {
 public:
  PackProcess(const std::string& database, const std::string& log) {
    std::vector<std::string> arguments{TUNDREL_PACK_BINARY, "--db", database, "--listen", "127.0.0.1:0",
                                       "--rate-per-address", "1000000", "--rate-per-player", "1000000"};
    // The pointers lead into the strings of arguments, so that vector must be complete before they
    // are taken and must not change until the spawn. The closing null pointer marks the end of the
    // list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the standard error stream, where the ready line is looked for. Port 0 lets
    // the system pick a free port, so the log is how the test learns it. Truncating matters on the
    // restart, which reuses the same path: the first server's line holds an old port.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    port_ = portFromLog(log);
  }
  ~PackProcess() { kill(SIGTERM); }

  int port() const { return port_; }
  // Sends `signal` and waits for the process to end; its exit status.
  int kill(int signal) {
    // The guard makes a second call harmless, such as the destructor's after an explicit kill.
    // Without it, a process id of 0 would send the signal to the test's own process group.
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  // The port from the server's "ready" line, waited for up to ten seconds.
  static int portFromLog(const std::string& log) {
    std::regex ready("ready: .*:([0-9]+)");
    for (int tries = 0; tries < 200; ++tries) {
      std::ifstream file(log);
      std::string line;
      std::smatch found;
      while (std::getline(file, line)) {
        if (std::regex_search(line, found, ready)) return std::stoi(found[1]);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the server never told it was ready";
    return 0;
  }

  pid_t pid_ = 0;
  int port_ = 0;
};

struct Player {
  std::string id = randomHex(32);
  std::string secret = randomHex(64);
};

struct Acknowledged {
  std::string player;
  std::string report;
  std::int64_t score;
};

constexpr int players = 50;
constexpr int reports = 1000;
constexpr int senders = 32;
// Well below the number of reports, so the kill falls while the senders still have work left.
constexpr int killAfter = 300;

// The server's log, removed when the test ends, however it ends.
struct ScratchFile {
  std::string path;
  ~ScratchFile() { std::filesystem::remove(path); }
};

class KilledServer : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Pack, KilledServer, ::testing::ValuesIn(pack_test::backEnds),
                         pack_test::ByBackEnd());

// Sends the reports from `senders` threads until the server is gone; what the
// server answered with 200 is acknowledged.
std::vector<Acknowledged> reportUntilKilled(PackProcess& server, const std::vector<Player>& pack) {
  std::vector<Acknowledged> acknowledged;
  std::mutex keeping;
  std::atomic<int> next = 0;
  std::vector<std::thread> threads;
  for (int sender = 0; sender < senders; ++sender) {
    threads.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.port());
      client.set_connection_timeout(std::chrono::seconds(2));
      client.set_read_timeout(std::chrono::seconds(5));
      // The shared counter gives each number to one sender only, so no report is sent twice in
      // this phase.
      for (int i = next++; i < reports; i = next++) {
        const Player& player = pack[static_cast<std::size_t>(i % players)];
        // The scores are spread out but repeatable: i = 200 gives 1583800 % 1000000 = 583800. The
        // largest product, 999 * 7919, still fits an int.
        Acknowledged report{player.id, randomHex(32), (i * 7919) % 1'000'000};
        json body{{"report", report.report}, {"score", report.score}};
        httplib::Result answer = client.Post("/v1/players/" + player.id + "/scores",
                                             {{"Authorization", "Bearer " + player.secret}}, body.dump(),
                                             "application/json");
        // No answer means the server is gone. It may have stored this report before it died, so
        // the report is left out of the list instead of being counted as lost.
        if (!answer) return;
        EXPECT_EQ(answer->status, 200);
        std::lock_guard lock(keeping);
        acknowledged.push_back(report);
      }
    });
  }
  std::thread killer([&] {
    // Gives up waiting after 2000 naps of a millisecond and kills the server anyway, so that a
    // stuck server cannot hang the test; the caller then finds too few acknowledged reports.
    for (int waited = 0; waited < 2000; ++waited) {
      {
        std::lock_guard lock(keeping);
        if (acknowledged.size() >= killAfter) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.kill(SIGKILL);
  });
  for (std::thread& thread : threads) thread.join();
  // Both kinds of thread use this function's locals by reference, so all must be joined before it
  // returns.
  killer.join();
  return acknowledged;
}

TEST_P(KilledServer, keeps_every_acknowledged_report_once_after_a_restart) {
  pack_test::TemporaryDatabase place(GetParam());
  ScratchFile log{::testing::TempDir() + "tundrel-pack-" + randomHex(8) + ".log"};
  std::vector<Player> pack(players);
  std::vector<Acknowledged> acknowledged;
  {
    PackProcess server(place.address(), log.path);
    httplib::Client client("127.0.0.1", server.port());
    for (const Player& player : pack) {
      json enrolment{{"name", "Wolf"}, {"secret", player.secret}};
      ASSERT_EQ(client.Put("/v1/players/" + player.id, enrolment.dump(), "application/json")->status, 201);
    }
    acknowledged = reportUntilKilled(server, pack);
  }
  // Guards against an empty success: with few or no acknowledged reports, the checks below would
  // prove little.
  ASSERT_GE(acknowledged.size(), static_cast<std::size_t>(killAfter));

  PackProcess restarted(place.address(), log.path);
  std::unique_ptr<pack::Database> database = pack::openDatabase(place.address());
  std::unique_ptr<pack::Connection> connection = database->connect();
  std::map<std::pair<std::string, std::string>, std::int64_t> stored;
  for (const pack::SqlRow& row : connection->run("SELECT player, report, score FROM reports")) {
    stored[{*row[0], *row[1]}] = std::stoll(*row[2]);
  }
  for (const Acknowledged& report : acknowledged) {
    auto found = stored.find({report.player, report.report});
    ASSERT_NE(found, stored.end()) << "an acknowledged report was lost";
    EXPECT_EQ(found->second, report.score);
  }
  // Counted once each: the day's run count is the number of reports kept,
  // and each player's best is the best of its reports kept.
  httplib::Client client("127.0.0.1", restarted.port());
  // Summed over every day. A report counted twice, or stored without being counted when the kill
  // came, would make this differ from the number of rows.
  std::int64_t runs = std::stoll(*connection->run("SELECT SUM(runs) FROM day_runs")[0][0]);
  EXPECT_EQ(runs, static_cast<std::int64_t>(stored.size()));
  std::map<std::string, std::int64_t> bests;
  for (const auto& [key, score] : stored) bests[key.first] = std::max(bests[key.first], score);
  for (const Player& player : pack) {
    // A player with no stored report has no best, and the total expected below counts only players
    // who have one.
    if (!bests.count(player.id)) continue;
    json board = json::parse(client.Get("/v1/leaderboard/today?player=" + player.id)->body);
    EXPECT_EQ(board["player"]["score"], bests[player.id]);
    EXPECT_EQ(board["total"], static_cast<std::int64_t>(bests.size()));
  }
  const Acknowledged& retried = acknowledged.front();
  const Player& owner = *std::find_if(pack.begin(), pack.end(), [&](const Player& p) { return p.id == retried.player; });
  json body{{"report", retried.report}, {"score", retried.score}};
  httplib::Result retry = client.Post("/v1/players/" + owner.id + "/scores",
                                      {{"Authorization", "Bearer " + owner.secret}}, body.dump(), "application/json");
  // Sending an acknowledged report again, as a client might after losing the answer, must be
  // recognised by its id and not stored a second time.
  EXPECT_EQ(json::parse(retry->body)["stored"], false);
}

}  // namespace
