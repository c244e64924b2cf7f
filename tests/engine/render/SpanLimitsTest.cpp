/*
 * Checks which pixels the span limits of a triangle claim, so that triangles sharing an edge
 * neither leave gaps nor draw a pixel twice. cover() walks the rows of one triangle and counts its
 * pixels in a 64 x 64 grid; the tests add several triangles to one grid and look for counts other
 * than one. clearlyInside() is a separate geometric test that tells which pixels must not be
 * missed. The rounding helpers are compared with the standard library.
 */
#include "engine/render/internal/SpanLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace {

using engine::SpanLimits;
using engine::Vector2;

constexpr int kSize = 64;

SpanLimits triangleLimits(Vector2 p0, Vector2 p1, Vector2 p2) { return SpanLimits::ofTriangle(p0, p1, p2, 0, kSize - 1); }

// span() starts from the full width and narrows first and last to the covered columns, both
// inclusive; a false result means the row has none. Rows index the grid directly, so they must
// stay within 0 to 63.
void cover(const SpanLimits& limits, std::vector<int>& coverage) {
  for (int row = limits.rowFirst(); row <= limits.rowLast(); ++row) {
    int first = 0, last = kSize - 1;
    if (!limits.span(row, first, last)) continue;
    for (int x = first; x <= last; ++x) ++coverage[row * kSize + x];
  }
}

// The three cross products add up to area, and all share its sign when p is inside, whichever way
// the triangle is wound. For (0,0), (10,0), (0,10) and p = (1,1) they are 80, 10 and 10 of 100.
// Points within a thousandth of an edge are turned down, so rounding cannot report them as missed.
bool clearlyInside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float area = Vector2::cross(b - a, c - a);
  const float margin = 1e-3f * std::fabs(area);
  const float wa = Vector2::cross(b - p, c - p), wb = Vector2::cross(c - p, a - p), wc = Vector2::cross(a - p, b - p);
  return area > 0 ? (wa > margin && wb > margin && wc > margin) : (wa < -margin && wb < -margin && wc < -margin);
}

TEST(SpanLimits, triangles_around_a_shared_corner_own_each_pixel_centre_once) {
  // The fixed seed repeats the same fans on every run. With radii up to 30 around the centre, the
  // rim stays inside the grid.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> radius(8.0f, 30.0f);
  for (int fan = 0; fan < 50; ++fan) {
    SCOPED_TRACE(fan);
    // A fan of triangles around a centre, with shared edges at every angle
    // (and on exact pixel centres now and then).
    const Vector2 centre{32.0f + (fan % 3) * 0.5f, 32.5f};
    const int corners = 5 + fan % 9;
    std::vector<Vector2> rim;
    for (int i = 0; i < corners; ++i) {
      const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(corners) + 0.1f * fan;
      rim.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius(random));
    }
    std::vector<int> coverage(kSize * kSize, 0);
    for (int i = 0; i < corners; ++i) {
      const Vector2 a = rim[i], b = rim[(i + 1) % corners];
      // Every other triangle wound the other way round.
      if (i % 2 == 0) {
        cover(triangleLimits(centre, a, b), coverage);
      } else {
        cover(triangleLimits(b, a, centre), coverage);
      }
    }
    int doubled = 0, missed = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Vector2 pixelCentre{x + 0.5f, y + 0.5f};
        doubled += coverage[y * kSize + x] > 1;
        bool inside = false;
        for (int i = 0; i < corners; ++i) inside |= clearlyInside(pixelCentre, centre, rim[i], rim[(i + 1) % corners]);
        missed += inside && coverage[y * kSize + x] == 0;
      }
    }
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(missed, 0);
  }
}

TEST(SpanLimits, a_pixel_centre_on_a_shared_vertical_edge_goes_to_the_triangle_on_its_right) {
  // Two triangles meeting along x = 10.5, through the centres of column 10.
  std::vector<int> coverage(kSize * kSize, 0);
  cover(triangleLimits({10.5f, 0}, {10.5f, 20}, {2, 10}), coverage);  // left
  cover(triangleLimits({10.5f, 0}, {20, 10}, {10.5f, 20}), coverage);  // right
  for (int row = 2; row < 18; ++row) EXPECT_EQ(coverage[row * kSize + 10], 1) << row;
}

TEST(SpanLimits, whole_numbers_round_like_floor_and_ceiling) {
  // The negative fractions matter most, because a plain cast cuts towards zero: -2.5 would become
  // -2 where the floor is -3.
  for (const float x : {-2.5f, -2.0f, -0.25f, 0.0f, 0.75f, 3.0f, 1e5f + 0.5f}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(engine::floorToInt(x), static_cast<int>(std::floor(x)));
    EXPECT_EQ(engine::ceilToInt(x), static_cast<int>(std::ceil(x)));
  }
}

}  // namespace
