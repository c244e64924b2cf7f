/*
 * Gives each test database a random name, as a folder for SQLite or a schema for PostgreSQL. The
 * constructor fills either folder_ or schema_, and the destructor removes whichever is set.
 */
#include "TemporaryDatabase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "pack/PostgresDatabase.h"

namespace pack_test {
namespace {

std::string fixtureUrl() {
  const char* state = std::getenv("TUNDREL_PACK_POSTGRES");
  if (!state) {
    ADD_FAILURE() << "TUNDREL_PACK_POSTGRES is not set: run the pack's tests through ctest, whose fixture starts "
                     "PostgreSQL";
    return "";
  }
  std::ifstream file(state);
  std::string url;
  std::getline(file, url);
  EXPECT_FALSE(url.empty()) << "no PostgreSQL URL in " << state;
  return url;
}

}  // namespace

std::string randomHex(std::size_t digits) {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  static constexpr char hex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < digits; ++i) text += hex[generator() % 16];
  return text;
}

TemporaryDatabase::TemporaryDatabase(const std::string& backEnd) {
  if (backEnd == "sqlite") {
    // A whole folder, so that cleanup also takes any journal files SQLite leaves beside the
    // database.
    folder_ = (std::filesystem::temp_directory_path() / ("tundrel-pack-test-" + randomHex(12))).string();
    std::filesystem::create_directories(folder_);
    address_ = folder_ + "/pack.sqlite";
    return;
  }
  postgresUrl_ = fixtureUrl();
  schema_ = "test_" + randomHex(16);
  pack::PostgresDatabase(postgresUrl_).connect()->runScript("CREATE SCHEMA " + schema_);
  // The URL must already have a query part, since this extends it with '&'. %3D encodes '=', and
  // the search path makes unqualified table names resolve in the new schema.
  address_ = postgresUrl_ + "&options=-csearch_path%3D" + schema_;
}

TemporaryDatabase::~TemporaryDatabase() {
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
  if (!schema_.empty()) {
    // Without CASCADE, PostgreSQL refuses to drop a schema that still holds tables.
    pack::PostgresDatabase(postgresUrl_).connect()->runScript("DROP SCHEMA " + schema_ + " CASCADE");
  }
}

}  // namespace pack_test
