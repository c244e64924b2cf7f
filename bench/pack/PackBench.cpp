// tundrel-pack-bench: how the pack server holds up on this machine, over
// loopback only, every loop bounded in count and in time.
//   tundrel-pack-bench --db ADDRESS [--players 100] [--seconds 10]
//                      [--reports 50000] [--seeded 1000000] [--rank-queries 2000]
// 1. Load: a server in this process over a fresh pack at ADDRESS; the
//    simulated players enrol, then each reports scores one after another
//    until the reports or the seconds run out. Reports a second, and the
//    latency of one report (p50, p99).
// 2. Rank at scale: a million players' bests seeded for one day, then the
//    leaderboard's question asked for random players (their rank, the day's
//    total, the top ten): its p99, beside the p99 of counting the better
//    players over the (day, score) index, which grows with the rank. The
//    query plans of both follow.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "pack/Database.h"
#include "pack/PackServer.h"
#include "pack/ScoreBands.h"
#include "pack/Storage.h"

namespace {

using Clock = std::chrono::steady_clock;
// Seeding, both rank queries and both printed plans name this one day, so the questions are asked
// of the seeded bests.
constexpr const char* seededDay = "2000-01-01";
constexpr int rankQueryLimitSeconds = 60;

// The values hold for flags left out. parse keeps each number within 1 to 10,000,000, then cuts
// seconds to 300 and players to 1000, as each player costs a thread here and one more in the
// server.
struct Settings {
  std::string database;
  int players = 100;
  int seconds = 10;
  int reports = 50'000;
  int seeded = 1'000'000;
  int rankQueries = 2000;
};

// One draw gives one digit. 16 divides the generator's 64-bit range evenly, so no digit is
// favoured.
std::string randomHex(std::mt19937_64& generator, int digits) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < digits; ++i) text += hex[generator() % 16];
  return text;
}

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Takes the samples by value because it sorts them, leaving the caller's order alone. The position
// is rounded down, not interpolated: of 2000 samples, p99 falls at 0.99 * 1999 = 1979.01 and reads
// index 1979. With no samples it gives 0.
double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  std::size_t at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[at];
}

// One simulated player: enrols, then reports until the shared budget of
// reports or the deadline is spent.
void playOnePlayer(int port, std::atomic<int>& budget, Clock::time_point deadline, std::vector<double>& latencies,
                   std::atomic<int>& failures) {
  // Each player seeds its own generator, so the threads share none and draw different ids and
  // secrets.
  std::mt19937_64 generator{std::random_device{}()};
  std::string id = randomHex(generator, 32);
  std::string secret = randomHex(generator, 64);
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(std::chrono::seconds(3));
  client.set_read_timeout(std::chrono::seconds(5));
  nlohmann::json enrolment{{"name", "Bench wolf"}, {"secret", secret}};
  if (!client.Put("/v1/players/" + id, enrolment.dump(), "application/json")) {
    ++failures;
    return;
  }
  httplib::Headers headers{{"Authorization", "Bearer " + secret}};
  // Taking a unit off the shared budget comes before sending, so the players together never send
  // more reports than were asked for, and a failed report spends its unit too. The counter ends
  // below zero, which does no harm as only its sign is tested. The deadline is checked between
  // reports: one already under way is waited for.
  while (budget-- > 0 && Clock::now() < deadline) {
    nlohmann::json report{{"report", randomHex(generator, 32)}, {"score", generator() % 1'000'000}};
    // The clock starts once the report's random id and score are drawn, so the latency covers
    // writing out the JSON and the round trip.
    Clock::time_point sent = Clock::now();
    httplib::Result answer = client.Post("/v1/players/" + id + "/scores", headers, report.dump(), "application/json");
    if (!answer || answer->status != 200) {
      if (failures++ == 0) {
        std::fprintf(stderr, "first failure: %s\n",
                     answer ? answer->body.c_str() : httplib::to_string(answer.error()).c_str());
      }
      // A failed report adds no latency: a timeout would otherwise show up as a slow answer in
      // p99, when it is already counted among the failures.
      continue;
    }
    latencies.push_back(milliseconds(Clock::now() - sent));
  }
}

void measureLoad(pack::Storage& storage, const Settings& settings) {
  pack::ServerSettings server;
  // Port 0 lets the system pick a free port, which bind returns and the players then connect to.
  server.port = 0;
  // All the players call from the one loopback address, so limits fit for real callers would
  // measure the limiter instead of the server.
  server.ratePerAddress = 1'000'000;
  server.ratePerPlayer = 1'000'000;
  server.threads = settings.players + 8;  // a kept-alive connection holds its thread
  pack::PackServer pack(storage, server);
  int port = pack.bind().value();
  std::thread serving([&] { pack.run(); });

  std::atomic<int> budget = settings.reports;
  std::atomic<int> failures = 0;
  // One list of latencies per player, all made before the first thread starts: each thread appends
  // to its own list without a lock, and the outer vector never grows under the references they
  // hold.
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(settings.players));
  Clock::time_point start = Clock::now();
  Clock::time_point deadline = start + std::chrono::seconds(settings.seconds);
  std::vector<std::thread> players;
  for (auto& mine : latencies) {
    players.emplace_back([&] { playOnePlayer(port, budget, deadline, mine, failures); });
  }
  // The order matters: the players finish while the server still answers, the time is taken before
  // the shutdown so as not to count it, and only then is the server stopped and its thread joined.
  for (std::thread& player : players) player.join();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  pack.stop();
  serving.join();

  std::vector<double> all;
  for (const auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
  std::printf("load: %d players, %zu reports in %.1f s: %.0f reports/s, latency p50 %.2f ms, p99 %.2f ms, "
              "%d failed\n",
              settings.players, all.size(), seconds, static_cast<double>(all.size()) / seconds,
              percentile(all, 0.5), percentile(all, 0.99), failures.load());
}

// A million players' bests for one day, in a few statements the two back
// ends both take: a counted series, the bests, the players, the bands.
void seed(pack::Database& database, int players) {
  Clock::time_point start = Clock::now();
  std::unique_ptr<pack::Connection> connection = database.connect();
  // One transaction holds the whole seeding. The bests go in first, because the players and the
  // band counts are both selected from them.
  connection->begin(true);
  // Multiplying by a large odd number modulo 2^32 scatters the scores over 0 to 1,000,000 while
  // keeping them the same from run to run: seed1 gets 2654435761 % 1000001 = 433107 and seed2 gets
  // 1013904226 % 1000001 = 903213.
  connection->run(
      "INSERT INTO day_bests (day, player, score) "
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $2) "
      "SELECT $1, 'seed' || i, ((i * 2654435761) % 4294967296) % 1000001 FROM n",
      {std::string(seededDay), std::int64_t{players}});
  connection->run("INSERT INTO players (id, name, secret_hash) SELECT player, 'Seeded wolf', '' FROM day_bests "
                  "WHERE day = $1",
                  {std::string(seededDay)});
  // Fills the band counts straight from the bests. At each level a score's band is the score
  // divided by 2 to the level's shift, rounded down, and a row holds how many players fall in that
  // band.
  for (int level = 0; level < pack::ScoreBands::levels; ++level) {
    connection->run(
        "INSERT INTO day_counts (day, level, band, players) "
        "SELECT day, $2, score / $3, COUNT(*) FROM day_bests WHERE day = $1 GROUP BY day, score / $3",
        {std::string(seededDay), std::int64_t{level}, std::int64_t{1} << pack::ScoreBands::shifts[level]});
  }
  connection->commit();
  // Refreshes the planner's statistics after the bulk insert, so that the timings and plans rest
  // on the tables as they now are.
  connection->runScript("ANALYZE");
  std::printf("seeded %d players' bests in %.1f s\n", players, std::chrono::duration<double>(Clock::now() - start).count());
}

bool isPostgres(const std::string& address) { return address.rfind("postgres", 0) == 0; }

void printPlan(pack::Connection& connection, const std::string& address, const std::string& query,
               const std::vector<pack::SqlValue>& values) {
  // On PostgreSQL, ANALYZE runs the query for real and reports its timings. The other form only
  // describes the plan.
  std::string explain = isPostgres(address) ? "EXPLAIN (ANALYZE, BUFFERS) " : "EXPLAIN QUERY PLAN ";
  for (const pack::SqlRow& row : connection.run(explain + query, values)) {
    std::string line;
    for (const auto& column : row) line += (line.empty() ? "" : " | ") + column.value_or("");
    std::printf("    %s\n", line.c_str());
  }
}

// Adds up the players in the bands above a score, one range per level, each open at its lower end
// and closed at its upper. It is written out for three levels: $1 is the day and $2 to $7 are the
// pairs bandValues gives, so a change in the number of levels must be made here too.
const std::string bandQuery =
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM day_counts WHERE day = $1 AND level = 0 AND band > $2 AND "
    "band <= $3) + (SELECT COALESCE(SUM(players), 0) FROM day_counts WHERE day = $1 AND level = 1 AND band > $4 "
    "AND band <= $5) + (SELECT COALESCE(SUM(players), 0) FROM day_counts WHERE day = $1 AND level = 2 AND band > "
    "$6 AND band <= $7)";
const std::string indexCount = "SELECT COUNT(*) FROM day_bests WHERE day = $1 AND score > $2";

// The parameters in the order bandQuery numbers them: the day, then for each level the band to
// start after and the last band to count.
std::vector<pack::SqlValue> bandValues(std::int64_t score) {
  std::vector<pack::SqlValue> values{std::string(seededDay)};
  for (int level = 0; level < pack::ScoreBands::levels; ++level) {
    values.emplace_back(pack::ScoreBands::above(level, score).after);
    values.emplace_back(pack::ScoreBands::above(level, score).last);
  }
  return values;
}

void measureRank(pack::Storage& storage, pack::Database& database, const Settings& settings) {
  seed(database, settings.seeded);
  // A fixed seed, so that runs ask for the same players and can be compared.
  std::mt19937 generator(42);
  std::uniform_int_distribution<int> anyone(1, settings.seeded);
  std::vector<double> leaderboard, counting;
  // Both loops below share this deadline: counting gets the time the leaderboard's questions
  // leave.
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(rankQueryLimitSeconds);
  std::int64_t lowestRank = 0;
  for (int i = 0; i < settings.rankQueries && Clock::now() < deadline; ++i) {
    std::string player = "seed" + std::to_string(anyone(generator));
    Clock::time_point asked = Clock::now();
    pack::Storage::DayPack pack = storage.dayPack(seededDay, 10, player);
    leaderboard.push_back(milliseconds(Clock::now() - asked));
    // The names drawn run from seed1 to the number seeded, so each has a best on the day and a
    // standing to read. The greatest rank is kept to show how deep the questions reached.
    lowestRank = std::max(lowestRank, pack.standing.value().rank);
  }
  std::unique_ptr<pack::Connection> connection = database.connect();
  // A tenth as many questions, since each count walks the index entries of all the better players:
  // 2000 leaderboard questions go with 200 counts.
  for (int i = 0; i < settings.rankQueries / 10 && Clock::now() < deadline; ++i) {
    std::int64_t score = anyone(generator) % 1'000'001;
    Clock::time_point asked = Clock::now();
    connection->run(indexCount, {std::string(seededDay), score});
    counting.push_back(milliseconds(Clock::now() - asked));
  }
  std::printf("rank: %d players seeded, %zu leaderboard questions (rank, total, top ten): p50 %.2f ms, p99 %.2f ms "
              "(lowest rank asked %lld)\n",
              settings.seeded, leaderboard.size(), percentile(leaderboard, 0.5), percentile(leaderboard, 0.99),
              static_cast<long long>(lowestRank));
  std::printf("rank by counting over the (day, score) index instead: %zu questions, p50 %.2f ms, p99 %.2f ms\n",
              counting.size(), percentile(counting, 0.5), percentile(counting, 0.99));
  std::printf("  plan of the rank over the score bands (a score of 1234):\n");
  printPlan(*connection, settings.database, bandQuery, bandValues(1234));
  std::printf("  plan of the count over the (day, score) index (a score of 1234):\n");
  printPlan(*connection, settings.database, indexCount, {std::string(seededDay), std::int64_t{1234}});
}

std::optional<Settings> parse(int argc, char** argv) {
  Settings settings;
  std::map<std::string, int*> numbers{{"--players", &settings.players},
                                      {"--seconds", &settings.seconds},
                                      {"--reports", &settings.reports},
                                      {"--seeded", &settings.seeded},
                                      {"--rank-queries", &settings.rankQueries}};
  // Arguments are read as pairs of flag and value. A value that is not a number reads as 0 and is
  // raised to 1.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--db") {
      settings.database = argv[i + 1];
    } else if (numbers.count(flag)) {
      *numbers[flag] = std::clamp(std::atoi(argv[i + 1]), 1, 10'000'000);
    } else {
      return std::nullopt;
    }
  }
  // The program's name and whole pairs make an odd count, so an even one means a last flag without
  // its value.
  if (settings.database.empty() || argc % 2 == 0) return std::nullopt;
  settings.seconds = std::min(settings.seconds, 300);
  settings.players = std::min(settings.players, 1000);
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Settings> settings = parse(argc, argv);
  if (!settings) {
    std::fprintf(stderr, "usage: tundrel-pack-bench --db ADDRESS [--players N] [--seconds S] [--reports N] "
                         "[--seeded N] [--rank-queries N]\n");
    return 2;
  }
  std::unique_ptr<pack::Database> database = pack::openDatabase(settings->database);
  pack::Storage storage(*database, 16);
  // The tables must exist before either measurement writes to them.
  storage.prepareSchema();
  std::printf("back end: %s\n", database->describe().c_str());
  // The load is measured first, before the seeded players swell the tables.
  measureLoad(storage, *settings);
  measureRank(storage, *database, *settings);
  return 0;
}
