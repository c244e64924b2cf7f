/*
 * Feeds outlines to splitIntoConvexPieces and judges the pieces by their properties instead of by
 * exact corners, so a different but valid split still passes. For usable outlines the pieces must
 * be convex, counter-clockwise and of 3 to 8 corners, and their areas must add up to the outline's
 * area. A second table holds outlines that must give an empty result.
 */
#include "engine/physics/ConvexDecomposition.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::ConvexPiece;
using engine::signedArea;
using engine::splitIntoConvexPieces;
using engine::Vector2;

constexpr std::size_t kBox2DCorners = 8;

// Takes corners three at a time, wrapping at the end, and fails on a right turn between two edges.
// The small negative limit lets nearly straight corners through despite rounding. Points on one
// line have zero cross products and would pass the loop, so the closing area test is what rejects
// them.
bool isConvexCounterClockwise(const ConvexPiece& piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
    if (Vector2::cross(b - a, c - b) < -1e-4f) return false;
  }
  return signedArea(piece) > 0;
}

// A hill as the slope samples it: 51 points a metre apart on a cosine curve,
// closed 50 m below its end points.
std::vector<Vector2> hillOutline() {
  std::vector<Vector2> outline;
  for (int i = 0; i <= 50; ++i) {
    const float x = static_cast<float>(i);
    // One full wave takes 25 m, so the 50 m hold two, with crests at 0, 25 and 50 and reflex
    // corners in the valleys between.
    outline.push_back({x, 10 * std::cos(x * engine::kPi / 12.5f)});
  }
  // The argument is read before the push, so back() is still the last hill point: y = 10 gives a
  // bottom at -40. Going down the right side first makes the outline clockwise.
  outline.push_back({50, outline.back().y - 50});
  outline.push_back({0, outline.front().y - 50});
  return outline;
}

// The same, across a flat stretch: every top point on one line.
std::vector<Vector2> flatOutline() {
  std::vector<Vector2> outline;
  for (int i = 0; i <= 50; ++i) outline.push_back({static_cast<float>(i), 3});
  outline.push_back({50, -47});
  outline.push_back({0, -47});
  return outline;
}

struct OutlineCase {
  const char* name;
  std::vector<Vector2> outline;
  // A range, because a concave outline can be cut in several valid ways; equal bounds pin the
  // count.
  std::size_t fewestPieces;
  std::size_t mostPieces;
};

class OutlineSplit : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineSplit, gives_convex_pieces_of_at_most_eight_corners_covering_the_outlines_area) {
  const OutlineCase& outline = GetParam();
  const std::vector<ConvexPiece> pieces = splitIntoConvexPieces(outline.outline, kBox2DCorners);
  EXPECT_GE(pieces.size(), outline.fewestPieces);
  EXPECT_LE(pieces.size(), outline.mostPieces);
  float area = 0;
  for (const ConvexPiece& piece : pieces) {
    EXPECT_GE(piece.size(), 3u);
    EXPECT_LE(piece.size(), kBox2DCorners);
    EXPECT_TRUE(isConvexCounterClockwise(piece));
    // Summed with its sign, so a clockwise piece would lower the total.
    area += signedArea(piece);
  }
  // The outline itself may run clockwise, as the second L does with an area of -6, hence the
  // absolute value.
  const float expected = std::fabs(signedArea(outline.outline));
  EXPECT_NEAR(area, expected, 1e-4f * expected);
}

// The decagon needs two pieces because ten corners exceed the limit of eight; one cut shares two
// corners, giving for instance 6 + 6. The flat stretch has 53 points, yet must come out as one
// piece, which works only if points along a straight side are dropped.
INSTANTIATE_TEST_SUITE_P(
    Outlines, OutlineSplit,
    ::testing::Values(
        OutlineCase{"concave_l_shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 2, 2},
        OutlineCase{"concave_l_shape_clockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}, 2, 2},
        OutlineCase{"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 1},
        OutlineCase{"square_with_repeated_and_straight_points",
                    {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 1, 1},
        OutlineCase{"convex_decagon_too_many_corners_for_one_piece",
                    {{10, 0}, {8.09f, 5.88f}, {3.09f, 9.51f}, {-3.09f, 9.51f}, {-8.09f, 5.88f}, {-10, 0},
                     {-8.09f, -5.88f}, {-3.09f, -9.51f}, {3.09f, -9.51f}, {8.09f, -5.88f}},
                    2, 2},
        OutlineCase{"comb_with_three_teeth", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3},
                                              {2, 1}, {1, 1}, {1, 3}, {0, 3}},
                    3, 5},
        OutlineCase{"hill_sampled_every_metre", hillOutline(), 2, 30},
        OutlineCase{"flat_stretch_sampled_every_metre", flatOutline(), 1, 1}),
    test_support::ByCaseName{});

struct UnusableCase {
  const char* name;
  std::vector<Vector2> outline;
};

class UnusableOutline : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableOutline, gives_no_pieces) {
  EXPECT_TRUE(splitIntoConvexPieces(GetParam().outline, kBox2DCorners).empty());
}

// The figure of eight crosses itself at (1, 1), and its two lobes wind in opposite directions, so
// its signed area is -2 + 2 = 0.
INSTANTIATE_TEST_SUITE_P(Outlines, UnusableOutline,
                         ::testing::Values(UnusableCase{"empty", {}}, UnusableCase{"two_points", {{0, 0}, {1, 1}}},
                                           UnusableCase{"points_on_a_line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
                                           UnusableCase{"figure_of_eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}}),
                         test_support::ByCaseName{});

}  // namespace
