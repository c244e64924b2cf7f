/*
 * Keeps players, scores, achievements and saved games in SQL tables. Every public operation hands
 * its queries as a lambda to transaction(), which borrows a connection, commits, and runs the
 * lambda again after a passing database failure. A new score report updates the run count, the
 * day's best and the counts per score band together, so that the day's view can work out a rank
 * from a few sums instead of counting the better players one by one. prepareSchema() has to
 * succeed first, as the other queries expect its tables.
 */
#include "pack/Storage.h"

#include <charconv>
#include <random>
#include <string>

#include "pack/ScoreBands.h"
#include "pack/Secret.h"

namespace pack {
namespace {

// The types are those both back ends read the same way: BIGINT and DOUBLE
// PRECISION take SQLite's integer and real affinities; flags are 0 or 1.
constexpr std::string_view schema = R"(
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY, name TEXT NOT NULL, secret_hash TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS players_by_secret ON players (secret_hash);
CREATE TABLE IF NOT EXISTS reports (
  player TEXT NOT NULL, report TEXT NOT NULL, day TEXT NOT NULL, score BIGINT NOT NULL,
  PRIMARY KEY (player, report));
CREATE TABLE IF NOT EXISTS day_bests (
  day TEXT NOT NULL, player TEXT NOT NULL, score BIGINT NOT NULL, PRIMARY KEY (day, player));
CREATE INDEX IF NOT EXISTS day_bests_by_score ON day_bests (day, score DESC, player);
CREATE TABLE IF NOT EXISTS day_counts (
  day TEXT NOT NULL, level INTEGER NOT NULL, band BIGINT NOT NULL, players BIGINT NOT NULL,
  PRIMARY KEY (day, level, band));
CREATE TABLE IF NOT EXISTS day_runs (
  day TEXT NOT NULL, shard INTEGER NOT NULL, runs BIGINT NOT NULL, PRIMARY KEY (day, shard));
CREATE TABLE IF NOT EXISTS achievements (
  player TEXT NOT NULL, id TEXT NOT NULL, revealed INTEGER NOT NULL, unlocked INTEGER NOT NULL,
  steps BIGINT NOT NULL, PRIMARY KEY (player, id));
CREATE TABLE IF NOT EXISTS saves (
  player TEXT NOT NULL, name TEXT NOT NULL, time_played DOUBLE PRECISION NOT NULL, data TEXT NOT NULL,
  PRIMARY KEY (player, name));
)";

// Counts the first try too. In prepareSchema() two such loops nest, so a retryable error there can
// run the script up to 16 times before it is thrown.
constexpr int maxAttempts = 4;
// The day's run count is spread over a few rows, so that concurrent reports
// do not all wait for one row.
constexpr int runShards = 16;

int randomShard() {
  thread_local std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, runShards - 1)(generator);
}

// SQL NULL reads as 0; other text must start with a whole number, or stoll throws.
std::int64_t number(const std::optional<std::string>& text) { return text ? std::stoll(*text) : 0; }

// from_chars ignores the process's locale, so the decimal point is a dot everywhere. NULL or text
// it cannot parse leaves 0.0.
double real(const std::optional<std::string>& text) {
  double value = 0.0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

// Nothing is put between the two parts, so a lock clause has to bring its own separating space; an
// empty one leaves the query as it is.
std::string withLock(std::string_view sql, std::string_view lock) { return std::string(sql) + std::string(lock); }

}  // namespace

Storage::Storage(Database& database, std::size_t connections) : pool_(database, connections) {}

// `work` may run several times, so it must build its result afresh and change nothing outside the
// connection. Its result is stored before the commit, which is why it cannot return void.
template <class Work>
auto Storage::transaction(bool writing, Work work) {
  for (int attempt = 1;; ++attempt) {
    ConnectionPool::Lease connection = pool_.borrow();
    try {
      connection->begin(writing);
      auto result = work(*connection);
      // Inside the try, so a conflict that only shows at commit is retried too, and the result
      // leaves only once the commit has succeeded.
      connection->commit();
      return result;
    } catch (const DatabaseError& error) {
      connection->rollback();
      if (error.broken()) connection.discard();
      // A connection lost during commit leaves it unknown whether the changes were kept, and the
      // work runs again all the same. Rules such as the key on (player, report) keep that second
      // run from counting a report twice.
      if (!(error.retryable() || error.broken()) || attempt == maxAttempts) throw;
    }
  }
}

void Storage::prepareSchema() {
  // Several servers starting at once on one PostgreSQL database may race to
  // create the same table, and the loser is told of a duplicate; its second
  // try finds the table there.
  for (int attempt = 1;; ++attempt) {
    try {
      // transaction() throws at once on an error that is neither retryable nor a broken
      // connection, as a duplicate table may be; the outer loop is there to try again after those
      // as well.
      transaction(true, [](Connection& connection) {
        connection.runScript(schema);
        return true;
      });
      return;
    } catch (const DatabaseError&) {
      if (attempt == maxAttempts) throw;
    }
  }
}

Storage::Enrolment Storage::enrolPlayer(const std::string& id, const std::string& name,
                                        const std::string& secretHashText) {
  // The lock clause holds the player's row from the comparison of hashes to the renaming, where
  // the back end has row locks.
  std::string lookUp = withLock("SELECT secret_hash FROM players WHERE id = $1", pool_.database().lockForUpdate());
  return transaction(true, [&](Connection& connection) {
    SqlRows created = connection.run(
        "INSERT INTO players (id, name, secret_hash) VALUES ($1, $2, $3) ON CONFLICT (id) DO NOTHING RETURNING 1",
        {id, name, secretHashText});
    // RETURNING gives a row only when the insert took place; no row means that the id is already
    // enrolled, and then only the holder of the same secret may change the name.
    if (!created.empty()) return Enrolment::Created;
    SqlRows stored = connection.run(lookUp, {id});
    if (stored.empty() || !sameHash(*stored[0][0], secretHashText)) return Enrolment::OtherSecret;
    connection.run("UPDATE players SET name = $2 WHERE id = $1", {id, name});
    return Enrolment::Renamed;
  });
}

Storage::Access Storage::access(const std::string& id, const std::string& secretHashText) {
  return transaction(false, [&](Connection& connection) {
    SqlRows stored = connection.run("SELECT secret_hash FROM players WHERE id = $1", {id});
    if (stored.empty()) return Access::UnknownPlayer;
    if (sameHash(*stored[0][0], secretHashText)) return Access::Granted;
    // The secret is wrong for this id, so this tells a mistyped secret from one that belongs to
    // another id. The index on secret_hash serves the search, and LIMIT 1 is enough because that
    // index is not unique.
    SqlRows owner = connection.run("SELECT 1 FROM players WHERE secret_hash = $1 LIMIT 1", {secretHashText});
    return owner.empty() ? Access::WrongSecret : Access::AnotherPlayer;
  });
}

// Runs inside the caller's transaction and takes no lock. No row gives none, which keeps "did not
// run" apart from a best of 0.
std::optional<std::int64_t> Storage::bestOn(Connection& connection, const std::string& player,
                                            const std::string& day) {
  SqlRows best = connection.run("SELECT score FROM day_bests WHERE day = $1 AND player = $2", {day, player});
  if (best.empty()) return std::nullopt;
  return number(best[0][0]);
}

Storage::ScoreReceipt Storage::reportScore(const std::string& player, const std::string& report,
                                           const std::string& day, std::int64_t score) {
  std::string lockBest =
      withLock("SELECT score FROM day_bests WHERE day = $1 AND player = $2", pool_.database().lockForUpdate());
  return transaction(true, [&](Connection& connection) {
    // This insert decides whether the report is new. A repeated one stops right after it, before
    // any count is touched, and only reads the best of the day passed in.
    SqlRows fresh = connection.run(
        "INSERT INTO reports (player, report, day, score) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (player, report) DO NOTHING RETURNING 1",
        {player, report, day, score});
    if (fresh.empty()) return ScoreReceipt{false, bestOn(connection, player, day)};
    // Every new report counts as a run, also one that does not beat the player's best. Adding in
    // the UPDATE itself, not from a value read earlier, keeps concurrent additions from being
    // lost.
    connection.run(
        "INSERT INTO day_runs (day, shard, runs) VALUES ($1, $2, 1) "
        "ON CONFLICT (day, shard) DO UPDATE SET runs = day_runs.runs + 1",
        {day, std::int64_t{randomShard()}});
    SqlRows first = connection.run(
        "INSERT INTO day_bests (day, player, score) VALUES ($1, $2, $3) "
        "ON CONFLICT (day, player) DO NOTHING RETURNING 1",
        {day, player, score});
    if (!first.empty()) {
      // The player's first score of the day has no earlier best to leave, so -1 is passed in its
      // place.
      moveBands(connection, day, -1, score);
      return ScoreReceipt{true, score};
    }
    // The insert just met a conflict, so the row exists. It is locked because two reports that
    // both read a best of 500 would otherwise both move the player out of 500's bands, and the
    // counts would drift from day_bests.
    std::int64_t best = number(connection.run(lockBest, {day, player})[0][0]);
    if (score <= best) return ScoreReceipt{true, best};
    connection.run("UPDATE day_bests SET score = $3 WHERE day = $1 AND player = $2", {day, player, score});
    moveBands(connection, day, best, score);
    return ScoreReceipt{true, score};
  });
}

// Adds each move's `players` to its band's row, creating the row when needed. Call it in the
// transaction that changes day_bests, or ranks no longer match the scores.
void Storage::moveBands(Connection& connection, const std::string& day, std::int64_t from, std::int64_t to) {
  for (const ScoreBands::Move& move : ScoreBands::moves(from, to)) {
    connection.run(
        "INSERT INTO day_counts (day, level, band, players) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (day, level, band) DO UPDATE SET players = day_counts.players + excluded.players",
        {day, std::int64_t{move.level}, move.band, move.players});
  }
}

// For queries that give exactly one row, such as a bare aggregate: the first row is read without a
// check.
std::int64_t Storage::count(Connection& connection, std::string_view sql, const std::vector<SqlValue>& values) {
  return number(connection.run(sql, values)[0][0]);
}

// Adds up the players in the bands above `score`, one range per level. The values are the day as
// $1, then a pair per level: $2 and $3, $4 and $5, $6 and $7. The SQL spells out three levels, so
// it must change together with ScoreBands::levels. A range starts after its first bound and
// includes its last; equal bounds add 0.
std::int64_t Storage::betterPlayers(Connection& connection, const std::string& day, std::int64_t score) {
  std::vector<SqlValue> values{day};
  for (int level = 0; level < ScoreBands::levels; ++level) {
    ScoreBands::Range range = ScoreBands::above(level, score);
    values.emplace_back(range.after);
    values.emplace_back(range.last);
  }
  return count(connection,
               "SELECT (SELECT COALESCE(SUM(players), 0) FROM day_counts "
               "        WHERE day = $1 AND level = 0 AND band > $2 AND band <= $3)"
               "     + (SELECT COALESCE(SUM(players), 0) FROM day_counts "
               "        WHERE day = $1 AND level = 1 AND band > $4 AND band <= $5)"
               "     + (SELECT COALESCE(SUM(players), 0) FROM day_counts "
               "        WHERE day = $1 AND level = 2 AND band > $6 AND band <= $7)",
               values);
}

Storage::DayPack Storage::dayPack(const std::string& day, std::int64_t limit,
                                  const std::optional<std::string>& player) {
  return transaction(false, [&](Connection& connection) {
    DayPack pack;
    pack.day = day;
    // One level is enough for the total: summing more levels would count a player once in each.
    pack.players = count(connection,
                         "SELECT COALESCE(SUM(players), 0) FROM day_counts WHERE day = $1 AND level = 2", {day});
    pack.runs = count(connection, "SELECT COALESCE(SUM(runs), 0) FROM day_runs WHERE day = $1", {day});
    SqlRows top = connection.run(
        "SELECT b.player, p.name, b.score FROM day_bests b JOIN players p ON p.id = b.player "
        "WHERE b.day = $1 ORDER BY b.score DESC, b.player LIMIT $2",
        {day, limit});
    for (const SqlRow& row : top) {
      std::int64_t score = number(row[2]);
      bool tied = !pack.top.empty() && pack.top.back().score == score;
      // Equal scores share a rank and the next score skips ahead: 900, 900, 700 rank 1, 1, 3. This
      // agrees with the standing below, which is one more than the number of better players.
      std::int64_t rank = tied ? pack.top.back().rank : static_cast<std::int64_t>(pack.top.size()) + 1;
      pack.top.push_back({rank, *row[1], score, *row[0]});
    }
    if (player) {
      if (std::optional<std::int64_t> best = bestOn(connection, *player, day)) {
        pack.standing = Standing{1 + betterPlayers(connection, day, *best), *best};
      }
    }
    return pack;
  });
}

std::optional<Storage::Achievement> Storage::mergeAchievement(const std::string& player,
                                                              const Achievement& progress) {
  return transaction(true, [&](Connection& connection) -> std::optional<Achievement> {
    SqlRows known = connection.run("SELECT 1 FROM achievements WHERE player = $1 AND id = $2", {player, progress.id});
    // The limit holds for new ids only; a player with 256 achievements can still advance those.
    // The count is not even asked for when the id is known.
    if (known.empty() &&
        count(connection, "SELECT COUNT(*) FROM achievements WHERE player = $1", {player}) >= achievementsPerPlayer) {
      return std::nullopt;
    }
    // Each column keeps the larger value by itself: 7 steps and unlocked kept, merged with 5 steps
    // and not unlocked, stay 7 and unlocked. RETURNING gives the merged row, so the caller sees
    // what is now kept and not what it sent.
    SqlRows merged = connection.run(
        "INSERT INTO achievements (player, id, revealed, unlocked, steps) VALUES ($1, $2, $3, $4, $5) "
        "ON CONFLICT (player, id) DO UPDATE SET "
        "revealed = CASE WHEN excluded.revealed > achievements.revealed THEN excluded.revealed "
        "                ELSE achievements.revealed END, "
        "unlocked = CASE WHEN excluded.unlocked > achievements.unlocked THEN excluded.unlocked "
        "                ELSE achievements.unlocked END, "
        "steps = CASE WHEN excluded.steps > achievements.steps THEN excluded.steps ELSE achievements.steps END "
        "RETURNING revealed, unlocked, steps",
        {player, progress.id, std::int64_t{progress.revealed}, std::int64_t{progress.unlocked}, progress.steps});
    return Achievement{progress.id, number(merged[0][0]) != 0, number(merged[0][1]) != 0, number(merged[0][2])};
  });
}

std::vector<Storage::Achievement> Storage::achievements(const std::string& player) {
  return transaction(false, [&](Connection& connection) {
    std::vector<Achievement> kept;
    for (const SqlRow& row : connection.run(
             "SELECT id, revealed, unlocked, steps FROM achievements WHERE player = $1 ORDER BY id", {player})) {
      kept.push_back({*row[0], number(row[1]) != 0, number(row[2]) != 0, number(row[3])});
    }
    return kept;
  });
}

Storage::SaveReceipt Storage::putSave(const std::string& player, const std::string& name, const SavedGame& save) {
  return transaction(true, [&](Connection& connection) {
    SqlRows stored = connection.run("SELECT 1 FROM saves WHERE player = $1 AND name = $2", {player, name});
    // Replacing a save under a known name needs no room, so only a new name is held against the
    // limit.
    if (stored.empty() &&
        count(connection, "SELECT COUNT(*) FROM saves WHERE player = $1", {player}) >= savesPerPlayer) {
      return SaveReceipt{SaveReceipt::Kept::NoRoom, 0.0};
    }
    // With 120 seconds stored, a save of 90 fails the WHERE: the row stays and nothing is
    // returned. One of 120 or more replaces it and returns a row.
    SqlRows replaced = connection.run(
        "INSERT INTO saves (player, name, time_played, data) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (player, name) DO UPDATE SET time_played = excluded.time_played, data = excluded.data "
        "WHERE saves.time_played <= excluded.time_played RETURNING 1",
        {player, name, save.timePlayed, save.data});
    if (!replaced.empty()) return SaveReceipt{SaveReceipt::Kept::New, save.timePlayed};
    // The refused write proves that a row exists; its time tells the caller how far the kept game
    // has come.
    SqlRows kept = connection.run("SELECT time_played FROM saves WHERE player = $1 AND name = $2", {player, name});
    return SaveReceipt{SaveReceipt::Kept::Stored, real(kept[0][0])};
  });
}

std::optional<Storage::SavedGame> Storage::save(const std::string& player, const std::string& name) {
  return transaction(false, [&](Connection& connection) -> std::optional<SavedGame> {
    SqlRows stored =
        connection.run("SELECT time_played, data FROM saves WHERE player = $1 AND name = $2", {player, name});
    if (stored.empty()) return std::nullopt;
    return SavedGame{real(stored[0][0]), *stored[0][1]};
  });
}

}  // namespace pack
