/*
 * Expands a seed into four words of state and turns steps of that state into floats and integers.
 * Both kinds of draw go through nextBits(), so the order of calls decides which numbers a seed
 * gives, and an integer draw may use up more than one step.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
  // The seed moves on with each word and the mixing never maps two inputs to one output, so the
  // four words differ. The state is thus never all zero, which nextBits() could not leave.
  for (std::uint64_t& word : m_State) word = splitMix(seed);
}

// xoshiro256**: small, fast and of good quality, and the same everywhere.
std::uint64_t Random::nextBits() {
  const std::uint64_t result = rotateLeft(m_State[1] * 5, 7) * 9;
  // Taken before m_State[1] changes below.
  const std::uint64_t t = m_State[1] << 17;
  m_State[2] ^= m_State[0];
  m_State[3] ^= m_State[1];
  m_State[1] ^= m_State[2];
  m_State[0] ^= m_State[3];
  m_State[2] ^= t;
  m_State[3] = rotateLeft(m_State[3], 45);
  return result;
}

float Random::unitFromBits(std::uint64_t bits) {
  // The top 24 bits spread over [0, 1] with both ends reachable.
  constexpr double kLargest = static_cast<double>((1u << 24) - 1);
  return static_cast<float>(static_cast<double>(bits >> 40) / kLargest);
}

float Random::value() { return unitFromBits(nextBits()); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first: the distance between two ints may not fit an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 6 the limit is UINT64_MAX - 3, a multiple of 6; the four values from there up
  // are drawn again.
  std::uint64_t bits = nextBits();
  while (bits >= limit) bits = nextBits();
  return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

}  // namespace engine
