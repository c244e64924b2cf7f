#pragma once

#include <string>

#include "pack/Database.h"

namespace pack {

// The pack in a PostgreSQL database, for when one machine is not enough:
// several servers share it, so nothing about the pack lives in a server's
// memory between requests. Statements stay within plain tables, indexes,
// INSERT ... ON CONFLICT and short transactions, which the PostgreSQL-
// compatible distributed databases also take.
class PostgresDatabase : public Database {
 public:
  explicit PostgresDatabase(std::string url);
  std::unique_ptr<Connection> connect() override;
  std::string_view lockForUpdate() const override { return " FOR UPDATE"; }
  std::string describe() const override;

 private:
  std::string url_;
};

}  // namespace pack
