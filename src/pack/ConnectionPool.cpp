/*
 * Lends database connections to threads and makes a borrower wait while `limit` of them are lent
 * out. A Lease gives its connection back from its destructor. `open_` counts idle and lent
 * connections alike.
 */
#include "pack/ConnectionPool.h"

#include <utility>

namespace pack {

ConnectionPool::ConnectionPool(Database& database, std::size_t limit) : database_(database), limit_(limit) {}

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() { pool_.giveBack(std::move(connection_), discarded_); }

ConnectionPool::Lease ConnectionPool::borrow() {
  std::unique_lock lock(mutex_);
  freed_.wait(lock, [this] { return !idle_.empty() || open_ < limit_; });
  if (!idle_.empty()) {
    std::unique_ptr<Connection> connection = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(connection));
  }
  // The slot is counted before the lock is dropped, so a slow connect holds up nobody and cannot
  // overshoot `limit`.
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, database_.connect());
  } catch (...) {
    // A failed connect frees its slot and wakes a waiter.
    giveBack(nullptr, true);
    throw;
  }
}

void ConnectionPool::giveBack(std::unique_ptr<Connection> connection, bool discarded) {
  {
    std::lock_guard lock(mutex_);
    if (discarded || !connection) {
      --open_;
    } else {
      idle_.push_back(std::move(connection));
    }
  }
  freed_.notify_one();
}

}  // namespace pack
