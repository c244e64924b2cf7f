/*
 * Checks the seeded generator: repeatable sequences, the ends of its ranges, and picks from a
 * list.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, the_same_seed_gives_the_same_sequence) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.nextBits(), b.nextBits());
}

TEST(Random, a_float_range_includes_both_of_its_ends) {
  // The lowest and highest raw bits must map to exactly 0 and 1, ends that random draws would
  // hardly ever hit.
  EXPECT_EQ(engine::Random::unitFromBits(0), 0.0f);
  EXPECT_EQ(engine::Random::unitFromBits(UINT64_MAX), 1.0f);
  engine::Random random(7);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.range(15.0f, 25.0f);
    ASSERT_GE(v, 15.0f);
    ASSERT_LE(v, 25.0f);
  }
}

TEST(Random, an_integer_range_excludes_its_upper_end) {
  engine::Random random(3);
  int counts[3] = {};
  for (int i = 0; i < 3000; ++i) {
    const int v = random.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++counts[v];
  }
  // About 1000 hits per value are expected; the fixed seed makes the result repeatable.
  for (int count : counts) EXPECT_GT(count, 800);
  // An empty or reversed range gives back its lower bound.
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
}

TEST(Random, a_pick_is_the_element_at_one_integer_draw) {
  const std::vector<int> list = {10, 20, 30};
  engine::Random picking(9), drawing(9);
  // Both generators stay in step over 20 rounds only if a pick uses up exactly one draw.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(picking.pick(list), list[drawing.range(0, 3)]);
}

}  // namespace
