/*
 * Works out refills from the time elapsed when a request comes, so no timer runs; allow holds the
 * mutex throughout.
 */
#include "pack/RateLimiter.h"

#include <algorithm>

namespace pack {

// At 0.5 per second, a capacity of 0.5 would never reach the whole token a request costs, hence at
// least 1.
RateLimiter::RateLimiter(double perSecond) : perSecond_(perSecond), capacity_(std::max(1.0, perSecond)) {}

double RateLimiter::refilled(const Bucket& bucket, Clock::time_point now) const {
  double seconds = std::chrono::duration<double>(now - bucket.filled).count();
  return std::min(capacity_, bucket.tokens + seconds * perSecond_);
}

bool RateLimiter::allow(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= keysBeforeSweep) forgetFullBuckets(now);
  auto [entry, fresh] = buckets_.try_emplace(key, Bucket{capacity_, now});
  Bucket& bucket = entry->second;
  bucket.tokens = refilled(bucket, now);
  bucket.filled = now;
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

void RateLimiter::forgetFullBuckets(Clock::time_point now) {
  // A full bucket equals a fresh one, so forgetting it changes no answer.
  std::erase_if(buckets_, [&](const auto& entry) { return refilled(entry.second, now) >= capacity_; });
}

}  // namespace pack
