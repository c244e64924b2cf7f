/*
 * Runs the pack's SQL on a SQLite file, with one database handle and one cache of prepared
 * statements per connection. A writing transaction holds the mutex shared by the connections from
 * begin to commit or rollback, while reading ones go without it. Values are bound by type, and
 * rows come back as text, in the same shape as from PostgreSQL. Failures throw DatabaseError,
 * marked retryable when the database was busy or locked.
 */
#include "pack/SqliteDatabase.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <utility>

namespace pack {
namespace {

constexpr int busyTimeoutMs = 5000;

// Our SQL uses PostgreSQL's $N; SQLite reads ?N as the same numbered value.
std::string withSqlitePlaceholders(std::string_view sql) {
  std::string converted(sql);
  for (char& c : converted) {
    // Each $ is replaced wherever it stands, so the SQL must not hold one in a literal; bound
    // values are not touched.
    if (c == '$') c = '?';
  }
  return converted;
}

class SqliteConnection : public Connection {
 public:
  SqliteConnection(const std::string& path, std::mutex& writer) : writer_(writer) {
    // NOMUTEX leaves out SQLite's own locking of the handle, so two threads must not use one
    // connection at once.
    int opened = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
      // A failed open usually still yields a handle, which holds the message and must be closed;
      // it is null when memory ran out.
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw DatabaseError("cannot open " + path + ": " + message, false, true);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // With WAL, readers go on while one connection writes. Foreign keys are enforced per
    // connection, so each one has to ask.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  }

  ~SqliteConnection() override {
    // sqlite3_close refuses while prepared statements remain, so they are finalized first.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  void begin(bool writing) override {
    // The mutex comes before BEGIN IMMEDIATE, so writers sharing it queue here instead of polling
    // for SQLite's write lock. IMMEDIATE takes that lock at once, sparing a transaction that has
    // already read a failed upgrade later.
    if (writing) writing_ = std::unique_lock(writer_);
    runScript(writing ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
  }
  void commit() override {
    // If COMMIT throws, the mutex stays held until rollback() or the connection's end.
    runScript("COMMIT");
    if (writing_.owns_lock()) writing_.unlock();
  }
  void rollback() override {
    // SQLite may already have rolled back by itself after some errors; autocommit is then on again
    // and a second ROLLBACK would fail.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (writing_.owns_lock()) writing_.unlock();
  }

  SqlRows run(std::string_view sql, const std::vector<SqlValue>& values) override {
    sqlite3_stmt* statement = prepared(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLite numbers its parameters from 1, as $1 does.
    for (std::size_t i = 0; i < values.size(); ++i) bind(statement, static_cast<int>(i + 1), values[i]);
    SqlRows rows;
    int stepped;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(rowOf(statement));
    // Resetting before a failure is thrown ends the statement's hold on the database; the cached
    // statement would otherwise stay open.
    sqlite3_reset(statement);
    if (stepped != SQLITE_DONE) fail(stepped);
    return rows;
  }

  void runScript(std::string_view sql) override {
    int done = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr);
    if (done != SQLITE_OK) fail(done);
  }

 private:
  sqlite3_stmt* prepared(std::string_view sql) {
    auto known = statements_.find(std::string(sql));
    if (known != statements_.end()) return known->second;
    std::string text = withSqlitePlaceholders(sql);
    sqlite3_stmt* statement = nullptr;
    int made = sqlite3_prepare_v3(db_, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (made != SQLITE_OK) fail(made);
    statements_.emplace(std::string(sql), statement);
    return statement;
  }

  static void bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (auto* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement, index, *number);
    } else if (auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(statement, index, *real);
    } else {
      const std::string& text = std::get<std::string>(value);
      // SQLITE_TRANSIENT makes SQLite copy the text, since the cached statement outlives the
      // caller's values.
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }

  static SqlRow rowOf(sqlite3_stmt* statement) {
    SqlRow row;
    int columns = sqlite3_column_count(statement);
    for (int column = 0; column < columns; ++column) {
      if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        row.emplace_back();
      } else if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
        // The fewest digits that read back as the same number: a stored played time reads back exactly.
        char digits[32];
        auto printed = std::to_chars(digits, digits + sizeof digits, sqlite3_column_double(statement, column));
        row.emplace_back(std::string(digits, printed.ptr));
      } else {
        // The text is fetched before its length: the call converts an integer such as 42 to "42",
        // and the byte count is then that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
      }
    }
    return row;
  }

  [[noreturn]] void fail(int code) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    int primary = code & 0xff;
    bool retryable = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    throw DatabaseError(std::string("SQLite: ") + sqlite3_errmsg(db_), retryable, false);
  }

  sqlite3* db_ = nullptr;
  std::mutex& writer_;
  std::unique_lock<std::mutex> writing_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path) : path_(std::move(path)) {}

std::unique_ptr<Connection> SqliteDatabase::connect() { return std::make_unique<SqliteConnection>(path_, writer_); }

}  // namespace pack
