#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Seedable random numbers with the game's conventions: a float range includes
// both of its ends, an integer range excludes its upper end. The same seed
// always gives the same sequence, on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);

  // A float in [min, max], both ends included.
  float range(float min, float max);
  // An integer in [min, max), the upper end excluded; min when the range is empty.
  int range(int min, int maxExclusive);
  // A float in [0, 1], both ends included.
  float value();
  // One element drawn uniformly (one integer draw); the list must not be empty.
  template <class T>
  const T& pick(const std::vector<T>& list) {
    return list[static_cast<std::size_t>(range(0, static_cast<int>(list.size())))];
  }

  std::uint64_t nextBits();
  // The mapping behind value(): the lowest bits give 0, the highest give 1.
  static float unitFromBits(std::uint64_t bits);

 private:
  std::uint64_t m_State[4] = {};
};

}  // namespace engine
