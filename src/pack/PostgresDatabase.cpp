/*
 * Runs the pack's SQL on PostgreSQL through libpq. The first run of a statement prepares it under
 * a generated name; later runs of the same text on that connection reuse the name and send only
 * the values, as text. Results pass through rowsOf, which copies them out and frees them, or
 * through fail, which throws a DatabaseError saying whether a retry can help and whether the
 * connection is lost.
 */
#include "pack/PostgresDatabase.h"

#include <libpq-fe.h>

#include <charconv>
#include <map>
#include <utility>

namespace pack {
namespace {

// SQLSTATEs after which the same transaction may simply be tried again.
bool isRetryableState(std::string_view state) {
  // In turn: serialization failure, deadlock detected, lock not available.
  return state == "40001" || state == "40P01" || state == "55P03";
}

std::string asText(const SqlValue& value) {
  if (auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  if (auto* real = std::get_if<double>(&value)) {
    char digits[32];
    // The shortest digits that read back as the same double, 0.1 as "0.1"; they take at most 24
    // characters, so the buffer suffices.
    auto printed = std::to_chars(digits, digits + sizeof digits, *real);
    return std::string(digits, printed.ptr);
  }
  return std::get<std::string>(value);
}

class PostgresConnection : public Connection {
 public:
  explicit PostgresConnection(const std::string& url) : connection_(PQconnectdb(url.c_str())) {
    if (PQstatus(connection_) != CONNECTION_OK) {
      // libpq hands back an object even when connecting fails. The destructor does not run when a
      // constructor throws, so the object is freed here, after its message is copied.
      std::string message = PQerrorMessage(connection_);
      PQfinish(connection_);
      throw DatabaseError("PostgreSQL: " + firstLine(message), false, true);
    }
    // Our own warnings (a table that already exists) are no news in the log.
    runScript("SET client_min_messages = warning");
  }

  ~PostgresConnection() override { PQfinish(connection_); }

  void begin(bool) override { runScript("BEGIN"); }
  void commit() override { runScript("COMMIT"); }
  void rollback() override {
    // Bypasses runScript so that a failed ROLLBACK throws nothing.
    if (PQtransactionStatus(connection_) != PQTRANS_IDLE) PQclear(PQexec(connection_, "ROLLBACK"));
  }

  SqlRows run(std::string_view sql, const std::vector<SqlValue>& values) override {
    const std::string& name = prepared(sql);
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const SqlValue& value : values) texts.push_back(asText(value));
    std::vector<const char*> pointers;
    // The pointers borrow from texts, which must stay unchanged until the call returns.
    for (const std::string& text : texts) pointers.push_back(text.c_str());
    PGresult* result = PQexecPrepared(connection_, name.c_str(), static_cast<int>(pointers.size()),
                                      pointers.data(), nullptr, nullptr, 0);
    return rowsOf(result);
  }

  void runScript(std::string_view sql) override { rowsOf(PQexec(connection_, std::string(sql).c_str())); }

 private:
  const std::string& prepared(std::string_view sql) {
    auto known = names_.find(std::string(sql));
    if (known != names_.end()) return known->second;
    // Names run pack_0, pack_1 and so on; entries are never removed, so none repeats. The name is
    // stored only once preparing has succeeded.
    std::string name = "pack_" + std::to_string(names_.size());
    rowsOf(PQprepare(connection_, name.c_str(), std::string(sql).c_str(), 0, nullptr));
    return names_.emplace(std::string(sql), name).first->second;
  }

  SqlRows rowsOf(PGresult* result) {
    ExecStatusType status = PQresultStatus(result);
    // A null result reads as a fatal error and so reaches fail too.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result);
    SqlRows rows;
    for (int row = 0; row < PQntuples(result); ++row) {
      SqlRow& columns = rows.emplace_back();
      for (int column = 0; column < PQnfields(result); ++column) {
        // PQgetvalue gives an empty string for NULL, so NULL has to be asked for separately.
        if (PQgetisnull(result, row, column)) {
          columns.emplace_back();
        } else {
          columns.emplace_back(std::string(PQgetvalue(result, row, column),
                                           static_cast<std::size_t>(PQgetlength(result, row, column))));
        }
      }
    }
    PQclear(result);
    return rows;
  }

  [[noreturn]] void fail(PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    bool retryable = state && isRetryableState(state);
    // The message and the state point into the result, so both are used before PQclear.
    std::string message = firstLine(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_));
    PQclear(result);
    throw DatabaseError("PostgreSQL: " + message, retryable, PQstatus(connection_) != CONNECTION_OK);
  }

  static std::string firstLine(std::string message) {
    std::size_t end = message.find('\n');
    return end == std::string::npos ? message : message.substr(0, end);
  }

  PGconn* connection_;
  std::map<std::string, std::string, std::less<>> names_;
};

}  // namespace

PostgresDatabase::PostgresDatabase(std::string url) : url_(std::move(url)) {}

std::unique_ptr<Connection> PostgresDatabase::connect() { return std::make_unique<PostgresConnection>(url_); }

std::string PostgresDatabase::describe() const {
  // The URL may hold a password: the log names the database's host only.
  std::size_t afterScheme = url_.find("://");
  std::string rest = afterScheme == std::string::npos ? "" : url_.substr(afterScheme + 3);
  // The last @ before the first slash ends the credentials: u:p@db:5432/pack leaves db:5432/pack,
  // and the cut below leaves db:5432.
  std::size_t at = rest.rfind('@', rest.find('/'));
  if (at != std::string::npos) rest = rest.substr(at + 1);
  std::size_t end = rest.find_first_of("/?");
  std::string host = rest.substr(0, end);
  return "PostgreSQL " + (host.empty() ? std::string("(local socket)") : host);
}

}  // namespace pack
