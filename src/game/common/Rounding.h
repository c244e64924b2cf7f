#pragma once

#include <cmath>
#include <limits>

namespace game {

// Scores and times are shown rounded to the nearest whole number, a half
// going to the even neighbour (2.5 shows as 2, 3.5 as 4), so that halves do
// not all lean the same way. Beyond what an int holds the nearest end is
// shown (and nothing for what is not a number).
inline int RoundHalfToEven(double value) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  constexpr double kSmallest = std::numeric_limits<int>::lowest();
  if (std::isnan(value)) return 0;
  if (value >= kLargest) return std::numeric_limits<int>::max();
  if (value <= kSmallest) return std::numeric_limits<int>::lowest();
  const double rounded = std::floor(value + 0.5);
  // A value exactly half-way that rounded up to an odd number goes back down.
  const bool bHalfway = rounded - value == 0.5;
  return static_cast<int>(bHalfway && std::fmod(rounded, 2.0) != 0 ? rounded - 1 : rounded);
}

}  // namespace game
