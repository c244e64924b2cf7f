/*
 * Picks the back end by the address's prefix alone, so a file path such as "postgres.sqlite" still
 * opens SQLite.
 */
#include "pack/Database.h"

#include "pack/PostgresDatabase.h"
#include "pack/SqliteDatabase.h"

namespace pack {

std::unique_ptr<Database> openDatabase(const std::string& address) {
  if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0) {
    return std::make_unique<PostgresDatabase>(address);
  }
  return std::make_unique<SqliteDatabase>(address);
}

}  // namespace pack
