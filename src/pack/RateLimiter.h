#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pack {

// Token buckets, one per key (an address, a player): each holds up to one
// second's worth of requests and refills at `perSecond`. Buckets that have
// refilled are forgotten once many keys are known, so a flood of addresses
// cannot grow the server's memory without end. Each server keeps its own
// buckets: behind a load balancer the limit holds per server.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t keysBeforeSweep = 100'000;

  explicit RateLimiter(double perSecond);
  bool allow(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point filled;
  };
  double refilled(const Bucket& bucket, Clock::time_point now) const;
  void forgetFullBuckets(Clock::time_point now);

  double perSecond_;
  double capacity_;
  std::unordered_map<std::string, Bucket> buckets_;
  std::mutex mutex_;
};

}  // namespace pack
