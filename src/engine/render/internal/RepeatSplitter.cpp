#include "engine/render/internal/RepeatSplitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A convex piece of the triangle while it is being cut (at most 3 + 2 cuts).
struct Polygon {
  RenderVertex corners[9];
  int count = 0;
  void add(const RenderVertex& corner) { corners[count++] = corner; }
};

RenderVertex between(const RenderVertex& p, const RenderVertex& q, float t) {
  return {p.position + (q.position - p.position) * t, Color::lerp(p.color, q.color, t), p.uv + (q.uv - p.uv) * t};
}

// The part of the polygon where the chosen coordinate (0: u, 1: v), times
// side, is at least limit times side.
Polygon keepBeyond(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  auto distance = [&](const RenderVertex& corner) { return ((axis == 0 ? corner.uv.x : corner.uv.y) - limit) * side; };
  for (int i = 0; i < polygon.count; ++i) {
    const RenderVertex& p = polygon.corners[i];
    const RenderVertex& q = polygon.corners[(i + 1) % polygon.count];
    const float dp = distance(p), dq = distance(q);
    if (dp >= 0) kept.add(p);
    if ((dp >= 0) != (dq >= 0)) kept.add(between(p, q, dp / (dp - dq)));
  }
  return kept;
}

Polygon keepWithin(const Polygon& polygon, int axis, float low, float high) {
  return keepBeyond(keepBeyond(polygon, axis, low, 1.0f), axis, high, -1.0f);
}

// Whole repeats the coordinates span: [first, last], a coordinate sitting on
// 1.0 counting as the end of the first repeat rather than the start of the next.
void repeatsSpanned(float low, float high, int& first, int& last) {
  last = static_cast<int>(std::ceil(high)) - 1;
  first = std::min(static_cast<int>(std::floor(low)), last);
}

}  // namespace

void splitAtRepeatLines(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c, bool repeatU,
                        bool repeatV, std::vector<RenderVertex>& pieces) {
  for (const RenderVertex* corner : {&a, &b, &c}) {
    if (!std::isfinite(corner->uv.x) || !std::isfinite(corner->uv.y)) return;
  }
  Polygon triangle;
  triangle.add(a);
  triangle.add(b);
  triangle.add(c);
  // An axis that does not repeat is one cell, clamped afterwards.
  int firstU = 0, lastU = 0, firstV = 0, lastV = 0;
  if (repeatU) repeatsSpanned(std::min({a.uv.x, b.uv.x, c.uv.x}), std::max({a.uv.x, b.uv.x, c.uv.x}), firstU, lastU);
  if (repeatV) repeatsSpanned(std::min({a.uv.y, b.uv.y, c.uv.y}), std::max({a.uv.y, b.uv.y, c.uv.y}), firstV, lastV);
  for (int column = firstU; column <= lastU; ++column) {
    const Polygon strip =
        repeatU ? keepWithin(triangle, 0, static_cast<float>(column), static_cast<float>(column + 1)) : triangle;
    for (int row = firstV; row <= lastV && strip.count >= 3; ++row) {
      Polygon cell = repeatV ? keepWithin(strip, 1, static_cast<float>(row), static_cast<float>(row + 1)) : strip;
      if (cell.count < 3) continue;
      for (int i = 0; i < cell.count; ++i) {
        Vector2& uv = cell.corners[i].uv;
        uv = {std::clamp(uv.x - static_cast<float>(column), 0.0f, 1.0f),
              std::clamp(uv.y - static_cast<float>(row), 0.0f, 1.0f)};
      }
      for (int i = 1; i + 1 < cell.count; ++i) {
        pieces.push_back(cell.corners[0]);
        pieces.push_back(cell.corners[i]);
        pieces.push_back(cell.corners[i + 1]);
      }
    }
  }
}

}  // namespace engine
