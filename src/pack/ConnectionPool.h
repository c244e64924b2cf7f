#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "pack/Database.h"

namespace pack {

// The connections the server's threads share: each request borrows one for
// its transaction and gives it back. Connections open on first need, up to
// `limit`, so a burst of requests never opens more sessions than the
// database was sized for; past that a request waits for a free one.
class ConnectionPool {
 public:
  ConnectionPool(Database& database, std::size_t limit);

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection);
    Lease(Lease&&) = delete;
    ~Lease();
    Connection& operator*() const { return *connection_; }
    Connection* operator->() const { return connection_.get(); }
    // The connection failed in a way that leaves it unusable: it is closed
    // instead of going back to the pool.
    void discard() { discarded_ = true; }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> connection_;
    bool discarded_ = false;
  };

  Lease borrow();
  Database& database() const { return database_; }

 private:
  void giveBack(std::unique_ptr<Connection> connection, bool discarded);

  Database& database_;
  std::size_t limit_;
  std::size_t open_ = 0;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mutex mutex_;
  std::condition_variable freed_;
};

}  // namespace pack
