#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pack {

// The day's players counted per score band, so that a rank is a sum over a
// few hundred counts instead of a walk over every better player. Three
// levels of bands nest: a wide band holds 1024 middle bands, a middle band
// 1024 exact scores. The players strictly above a score are then those of
// the wide bands above its own, of the middle bands above its own within
// its wide band, and of the exact scores above it within its middle band:
// at most about a thousand counts read at each level, whatever the rank
// and however the scores spread.
struct ScoreBands {
  static constexpr int levels = 3;
  static constexpr std::array<int, levels> shifts{0, 10, 20};

  // The band holding `score` at `level`.
  static std::int64_t band(int level, std::int64_t score) { return score >> shifts[level]; }

  // The bands above `score` that the rank adds up at `level`: those after
  // its own up to the last one inside the band of the level above
  // (unbounded at the widest level).
  struct Range {
    std::int64_t after;
    std::int64_t last;
  };
  static Range above(int level, std::int64_t score);

  // A change of one player's count in one band.
  struct Move {
    int level;
    std::int64_t band;
    std::int64_t players;
  };
  // What a player's best moving from `from` (none when negative) to `to`
  // does to the counts, in one fixed order so that concurrent writers lock
  // the bands' rows in the same order and never deadlock.
  static std::vector<Move> moves(std::int64_t from, std::int64_t to);
};

}  // namespace pack
