#pragma once

#include <string>

#include "pack/Database.h"

namespace pack {

// The pack in one SQLite file beside the server: write-ahead logging, so
// readers never wait for the writer; full sync, so an acknowledged report
// survives the machine's crash; a busy timeout, so a second connection
// waits for the write lock instead of failing.
class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string path);
  std::unique_ptr<Connection> connect() override;
  std::string_view lockForUpdate() const override { return ""; }
  std::string describe() const override { return "SQLite " + path_; }

 private:
  std::string path_;
};

}  // namespace pack
