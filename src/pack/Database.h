#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pack {

// A value handed to a statement: SQLite binds it with its own type, libpq
// sends it as text and lets the server type it from the statement.
using SqlValue = std::variant<std::int64_t, double, std::string>;
// One row of an answer, each column as text (NULL as nothing).
using SqlRow = std::vector<std::optional<std::string>>;
using SqlRows = std::vector<SqlRow>;

// What a back end could not do. `retryable` marks what a second try of the
// whole transaction may cure (a lock or deadlock given up on, a serialisation
// failure); `broken` marks a connection that must not be used again.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool retryable, bool broken)
      : std::runtime_error(what), retryable_(retryable), broken_(broken) {}
  bool retryable() const { return retryable_; }
  bool broken() const { return broken_; }

 private:
  bool retryable_;
  bool broken_;
};

// One session with the database, used by one thread at a time. Every
// statement is prepared once per connection and kept; the SQL is written
// with PostgreSQL's $1, $2 placeholders, which the SQLite back end reads as
// its own ?1, ?2.
class Connection {
 public:
  virtual ~Connection() = default;
  // Starts a transaction; a writing one takes the write lock at once where
  // the back end locks the whole file, so two writers never deadlock.
  virtual void begin(bool writing) = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual SqlRows run(std::string_view sql, const std::vector<SqlValue>& values = {}) = 0;
  // Runs statements that take no values, once (the schema).
  virtual void runScript(std::string_view sql) = 0;
};

// A back end: where the pack is kept, and how to reach it.
class Database {
 public:
  virtual ~Database() = default;
  virtual std::unique_ptr<Connection> connect() = 0;
  // What a read of a row about to be changed adds so that a concurrent
  // writer waits for this transaction ("FOR UPDATE"); empty where a writing
  // transaction already holds the whole file.
  virtual std::string_view lockForUpdate() const = 0;
  // The back end's kind and place, without any password, for the log.
  virtual std::string describe() const = 0;
};

// Opens the back end named by `address`: a postgresql:// (or postgres://)
// URL, otherwise the path of a SQLite file. Throws DatabaseError.
std::unique_ptr<Database> openDatabase(const std::string& address);

}  // namespace pack
