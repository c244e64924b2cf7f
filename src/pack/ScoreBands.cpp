/*
 * Works out which bands a rank sums and which counts a new best changes, by shifting scores alone,
 * without touching the storage.
 */
#include "pack/ScoreBands.h"

#include <limits>

namespace pack {

ScoreBands::Range ScoreBands::above(int level, std::int64_t score) {
  std::int64_t own = band(level, score);
  if (level == levels - 1) return {own, std::numeric_limits<std::int64_t>::max()};
  int width = shifts[level + 1] - shifts[level];
  // At level 0, score 1500 lies in middle band 1, exact scores 1024 to 2047, so the range is
  // {1500, 2047}.
  std::int64_t firstOfParent = (own >> width) << width;
  return {own, firstOfParent + (std::int64_t{1} << width) - 1};
}

std::vector<ScoreBands::Move> ScoreBands::moves(std::int64_t from, std::int64_t to) {
  std::vector<Move> changes;
  for (int level = 0; level < levels; ++level) {
    std::int64_t newBand = band(level, to);
    if (from < 0) {
      changes.push_back({level, newBand, 1});
      continue;
    }
    std::int64_t oldBand = band(level, from);
    // From 1000 to 1500, levels 0 and 1 change; level 2 stays in band 0 and is skipped.
    if (oldBand == newBand) continue;
    // A best only grows, so the old band comes first in every level.
    changes.push_back({level, oldBand, -1});
    changes.push_back({level, newBand, 1});
  }
  return changes;
}

}  // namespace pack
