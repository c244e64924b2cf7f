/*
 * Checks the splitting of a textured triangle along the lines where its texture repeats, so that
 * each piece has coordinates within the unit square. The main test runs a table of triangles and
 * compares the pieces with the original: their total area, their coordinate range and the texture
 * point at each centre. Helpers work out the original's coordinates separately from the splitter.
 * Two further tests cover coordinates exactly on a repeat line and an axis that does not repeat.
 */
#include "engine/render/internal/RepeatSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

float area(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
  // The absolute value makes the result independent of the winding.
  return 0.5f * std::fabs(Vector2::cross(b.position - a.position, c.position - a.position));
}

// The texture coordinates the original triangle gives a point, by its
// barycentric weights.
Vector2 uvAt(Vector2 p, const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
  // Signed like the partial areas below, so the sign cancels and either winding gives the right
  // weights.
  const float whole = Vector2::cross(b.position - a.position, c.position - a.position);
  const float wa = Vector2::cross(b.position - p, c.position - p) / whole;
  const float wb = Vector2::cross(c.position - p, a.position - p) / whole;
  return a.uv * wa + b.uv * wb + c.uv * (1 - wa - wb);
}

// Rounds down, so negative values wrap upwards too: -0.25 becomes 0.75. A whole number becomes 0.
float wrapped(float value) { return value - std::floor(value); }

struct SplitCase {
  const char* name;
  RenderVertex a, b, c;
  // A lower limit, as a strip with four corners needs more than one triangle.
  std::size_t pieces;  // at least this many triangles
};

// The second row runs from u = 0 to 2.5 and is cut at 1 and 2, giving three strips. The third
// crosses just u = 41.
const SplitCase kSplits[] = {
    {"a triangle inside one repeat is kept whole", {{0, 0}, {}, {0.1f, 0.2f}}, {{10, 0}, {}, {0.9f, 0.2f}},
     {{0, 10}, {}, {0.1f, 0.8f}}, 1},
    {"a strip two and a half repeats long is cut at each repeat", {{0, 0}, {}, {0, 0}}, {{25, 0}, {}, {2.5f, 0}},
     {{0, 10}, {}, {0, 1}}, 3},
    {"far along the strip, the cut pieces come back into the unit square", {{0, 0}, {}, {40.25f, 0.5f}},
     {{10, 0}, {}, {41.75f, 0.5f}}, {{0, 10}, {}, {40.25f, 1.0f}}, 2},
    {"repeats both ways cut both ways", {{0, 0}, {}, {0, 0}}, {{20, 0}, {}, {2, 0}}, {{0, 20}, {}, {0, 2}}, 3},
};

TEST(RepeatSplitter, pieces_cover_the_triangle_with_coordinates_in_the_unit_square_and_the_same_picture) {
  for (const SplitCase& c : kSplits) {
    SCOPED_TRACE(c.name);
    std::vector<RenderVertex> pieces;
    splitAtRepeatLines(c.a, c.b, c.c, true, true, pieces);
    ASSERT_EQ(pieces.size() % 3, 0u);
    EXPECT_GE(pieces.size() / 3, c.pieces);
    float covered = 0;
    for (std::size_t i = 0; i < pieces.size(); i += 3) {
      covered += area(pieces[i], pieces[i + 1], pieces[i + 2]);
      for (std::size_t k = i; k < i + 3; ++k) {
        EXPECT_GE(pieces[k].uv.x, 0.0f);
        EXPECT_LE(pieces[k].uv.x, 1.0f);
        EXPECT_GE(pieces[k].uv.y, 0.0f);
        EXPECT_LE(pieces[k].uv.y, 1.0f);
      }
      // In slivers the centre lies so near a repeat line that rounding could wrap it to the other
      // end.
      if (area(pieces[i], pieces[i + 1], pieces[i + 2]) < 1e-3f) continue;
      // The piece's centre shows the texel the whole triangle showed there.
      const Vector2 centre = (pieces[i].position + pieces[i + 1].position + pieces[i + 2].position) / 3.0f;
      const Vector2 pieceUV = (pieces[i].uv + pieces[i + 1].uv + pieces[i + 2].uv) / 3.0f;
      const Vector2 original = uvAt(centre, c.a, c.b, c.c);
      EXPECT_NEAR(pieceUV.x, wrapped(original.x), 1e-3f);
      EXPECT_NEAR(pieceUV.y, wrapped(original.y), 1e-3f);
    }
    // A gap between pieces would lower the sum and an overlap would raise it.
    EXPECT_NEAR(covered, area(c.a, c.b, c.c), 1e-2f);
  }
}

TEST(RepeatSplitter, a_coordinate_on_a_repeat_line_stays_at_the_end_of_the_repeat) {
  std::vector<RenderVertex> pieces;
  splitAtRepeatLines({{0, 0}, {}, {0, 1}}, {{10, 0}, {}, {1, 1}}, {{0, 10}, {}, {0, 0}}, true, true, pieces);
  ASSERT_EQ(pieces.size(), 3u);
  // Wrapping would turn this 1 into 0 and show the opposite edge of the texture.
  EXPECT_FLOAT_EQ(pieces[1].uv.x, 1.0f);
  EXPECT_FLOAT_EQ(pieces[0].uv.y, 1.0f);
}

TEST(RepeatSplitter, an_axis_that_does_not_repeat_is_clamped_not_cut) {
  std::vector<RenderVertex> pieces;
  splitAtRepeatLines({{0, 0}, {}, {0, -0.5f}}, {{30, 0}, {}, {3, -0.5f}}, {{0, 10}, {}, {0, 1.5f}}, true, false, pieces);
  // The first two strips have four corners and take two triangles each; the tip takes one.
  // Although v runs from -0.5 to 1.5, it adds no cuts.
  EXPECT_EQ(pieces.size() / 3, 5u) << "cut at u = 1 and u = 2 only";
  for (const RenderVertex& corner : pieces) {
    EXPECT_GE(corner.uv.y, 0.0f);
    EXPECT_LE(corner.uv.y, 1.0f);
  }
}

}  // namespace
