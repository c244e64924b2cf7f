#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pack_test {

// A fresh, empty pack database on one back end ("sqlite" or "postgres"),
// removed when the test ends. The PostgreSQL one is a schema of its own in
// the server that the tests' fixture started (tests/pack/postgres_server.sh,
// its URL in the file named by TUNDREL_PACK_POSTGRES), so tests run side by
// side without seeing each other.
class TemporaryDatabase {
 public:
  explicit TemporaryDatabase(const std::string& backEnd);
  ~TemporaryDatabase();
  TemporaryDatabase(const TemporaryDatabase&) = delete;
  TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;

  // What `tundrel-pack --db` and pack::openDatabase take.
  const std::string& address() const { return address_; }

 private:
  std::string folder_;
  std::string postgresUrl_;
  std::string schema_;
  std::string address_;
};

// The back ends that every suite over the storage runs on, and the name of
// each one's cases.
inline constexpr const char* backEnds[] = {"sqlite", "postgres"};
struct ByBackEnd {
  std::string operator()(const ::testing::TestParamInfo<const char*>& backEnd) const { return backEnd.param; }
};

// A random lowercase hex text of `digits` digits: ids, reports, secrets.
std::string randomHex(std::size_t digits);

}  // namespace pack_test
