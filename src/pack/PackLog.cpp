/*
 * Writes stamped lines to standard error, one thread at a time through a shared mutex.
 */
#include "pack/PackLog.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace pack {

void logLine(std::string_view line) {
  static std::mutex writing;
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::lock_guard lock(writing);
  // A view need not end in a null, so its length is passed.
  std::fprintf(stderr, "%s tundrel-pack: %.*s\n", stamp, static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace pack
