#pragma once

#include <mutex>
#include <string>

#include "pack/Database.h"

namespace pack {

// The pack in one SQLite file beside the server: write-ahead logging, so
// readers never wait for the writer; a busy timeout, so a connection of
// another process waits for the write lock instead of failing. This
// server's own writers take turns on a mutex first: SQLite's busy wait
// sleeps and polls, which under load leaves some writers waiting for
// seconds while others pass.
class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string path);
  std::unique_ptr<Connection> connect() override;
  std::string_view lockForUpdate() const override { return ""; }
  std::string describe() const override { return "SQLite " + path_; }

 private:
  std::string path_;
  std::mutex writer_;
};

}  // namespace pack
