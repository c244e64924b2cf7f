#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Whole numbers by truncation: std::floor and std::ceil are library calls on
// the baseline x86-64 instruction set, and they sit in the rasteriser's row
// loop. Valid within +-2^31.
inline int floorToInt(float x) {
  const int truncated = static_cast<int>(x);
  return truncated - (x < static_cast<float>(truncated) ? 1 : 0);
}
inline int ceilToInt(float x) {
  const int truncated = static_cast<int>(x);
  return truncated + (x > static_cast<float>(truncated) ? 1 : 0);
}

// The pixels of a convex region, row by row: its rows, and for each row the
// first and last pixel whose centre (x + 0.5, y + 0.5) lies inside. The
// region is an intersection of half-planes a*x + b*y + c > 0 (>= 0 when
// inclusive): a slanted plane bounds each row's span from the left (a > 0)
// or the right (a < 0) where it crosses the row's centre line; a level plane
// (a = 0) bounds the rows only.
//
// A plane and its exact opposite (-a, -b, -c, with the opposite inclusion)
// share every pixel centre between them without overlap: the crossings are
// computed from the same numbers and rounded the same way.
class SpanLimits {
 public:
  static constexpr float kFarOutside = 1.0e6f;

  // Starts with the rows whose centres lie between two heights, within
  // [firstRow, lastRow].
  void limitRows(float top, float bottom, int firstRow, int lastRow) {
    m_RowFirst = std::max(firstRow, ceilToInt(std::clamp(top, -kFarOutside, kFarOutside) - 0.5f));
    m_RowLast = std::min(lastRow, floorToInt(std::clamp(bottom, -kFarOutside, kFarOutside) - 0.5f));
  }

  // At most two planes bound each side (a triangle or a quadrilateral).
  void addPlane(float a, float b, float c, bool inclusive) {
    if (a == 0) {
      limitRowsByLevelPlane(b, c, inclusive);
      return;
    }
    // a*x + b*(j + 0.5) + c = 0 at x = -(b/a)*j - (b/a)*0.5 - c/a; centres sit half a pixel in.
    const float slope = -(b / a);
    const float offset = slope * 0.5f - c / a - 0.5f;
    if (a > 0) {
      m_Lefts[m_LeftCount < 2 ? m_LeftCount++ : 1] = {slope, offset, inclusive ? kLeftInclusive : kLeftExclusive};
    } else {
      m_Rights[m_RightCount < 2 ? m_RightCount++ : 1] = {slope, offset, inclusive ? kRightInclusive : kRightExclusive};
    }
  }

  // The straight line from -> to as a plane with the inside on the side
  // insideSign gives (+1: to the left of from -> to, as in a triangle of
  // positive area). It is computed from the endpoints in a fixed order, so
  // that two triangles sharing the edge get exactly opposite planes; the plane
  // is inclusive on its left and upper sides only, so each pixel centre on
  // the edge belongs to exactly one of them.
  void addEdge(Vector2 from, Vector2 to, float insideSign) {
    const bool swapped = to.x < from.x || (to.x == from.x && to.y < from.y);
    const Vector2 p = swapped ? to : from;
    const Vector2 q = swapped ? from : to;
    const float sign = swapped ? -insideSign : insideSign;
    // cross(q - p, point - p) = -(q.y - p.y) * x + (q.x - p.x) * y + ...
    const float a = -(q.y - p.y) * sign;
    const float b = (q.x - p.x) * sign;
    addPlane(a, b, -(a * p.x + b * p.y), a > 0 || (a == 0 && b > 0));
  }

  // A triangle's pixel centres within rows [firstRow, lastRow].
  static SpanLimits ofTriangle(Vector2 p0, Vector2 p1, Vector2 p2, int firstRow, int lastRow) {
    SpanLimits limits;
    limits.limitRows(std::min({p0.y, p1.y, p2.y}), std::max({p0.y, p1.y, p2.y}), firstRow, lastRow);
    const float inside = Vector2::cross(p1 - p0, p2 - p0) > 0 ? 1.0f : -1.0f;
    limits.addEdge(p0, p1, inside);
    limits.addEdge(p1, p2, inside);
    limits.addEdge(p2, p0, inside);
    return limits;
  }

  int rowFirst() const { return m_RowFirst; }
  int rowLast() const { return m_RowLast; }
  bool empty() const { return m_RowFirst > m_RowLast; }

  // Narrows [first, last] to the row's pixels inside; false when none is.
  bool span(int row, int& first, int& last) const {
    for (int i = 0; i < 2; ++i) {
      // Unused slots cross far outside and narrow nothing.
      first = std::max(first, m_Lefts[i].pixel(row));
      last = std::min(last, m_Rights[i].pixel(row));
    }
    return first <= last;
  }

 private:
  // Where a plane crosses a row, rounded to the first pixel inside it (a
  // left bound) or the last (a right bound). The crossing is taken in 16.16
  // fixed point, and its rounding is pure integer work: an inclusive left
  // bound rounds up, an exclusive one takes the next whole pixel, an
  // inclusive right bound rounds down, an exclusive one the pixel before.
  // Opposite planes compute the same fixed-point crossing, so they split the
  // pixels exactly.
  struct Crossing {
    float slope = 0;
    float offset = 0;  // for row j the crossing, less half a pixel, is slope * j + offset
    std::int64_t bias = 0;
    int pixel(int row) const {
      const float x = std::clamp(slope * static_cast<float>(row) + offset, -kFarOutside, kFarOutside);
      return static_cast<int>((static_cast<std::int64_t>(x * 65536.0f) + bias) >> 16);
    }
  };
  static constexpr std::int64_t kLeftInclusive = 0xFFFF, kLeftExclusive = 0x10000;
  static constexpr std::int64_t kRightInclusive = 0, kRightExclusive = -1;

  void limitRowsByLevelPlane(float b, float c, bool inclusive) {
    if (b == 0) {
      if (!(c > 0 || (inclusive && c == 0))) m_RowLast = m_RowFirst - 1;
      return;
    }
    const float limit = std::clamp(-c / b - 0.5f, -kFarOutside, kFarOutside);
    if (b > 0) {
      m_RowFirst = std::max(m_RowFirst, inclusive ? ceilToInt(limit) : floorToInt(limit) + 1);
    } else {
      m_RowLast = std::min(m_RowLast, inclusive ? floorToInt(limit) : ceilToInt(limit) - 1);
    }
  }

  Crossing m_Lefts[2] = {{0, -kFarOutside, kLeftInclusive}, {0, -kFarOutside, kLeftInclusive}};
  Crossing m_Rights[2] = {{0, kFarOutside, kRightInclusive}, {0, kFarOutside, kRightInclusive}};
  int m_LeftCount = 0;
  int m_RightCount = 0;
  int m_RowFirst = 0;
  int m_RowLast = -1;
};

}  // namespace engine
