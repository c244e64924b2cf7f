#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using IndexPolygon = std::vector<std::size_t>;

// Points closer than this are one point.
constexpr float kSamePointDistance = 1e-5f;
// A corner whose sine is below this is a straight line.
constexpr float kStraightCornerSine = 1e-5f;

float turn(Vector2 a, Vector2 b, Vector2 c) { return Vector2::cross(b - a, c - b); }

bool isStraightCorner(Vector2 a, Vector2 b, Vector2 c) {
  return std::fabs(turn(a, b, c)) <= kStraightCornerSine * (b - a).length() * (c - b).length();
}

bool isSamePoint(Vector2 a, Vector2 b) { return (a - b).squaredLength() <= kSamePointDistance * kSamePointDistance; }

// The outline without repeated points and without points that lie on a
// straight line between their neighbours (a flat stretch sampled every metre):
// they add no area and would only make slivers.
std::vector<Vector2> essentialCorners(std::span<const Vector2> outline) {
  std::vector<Vector2> points;
  for (Vector2 point : outline) {
    if (points.empty() || !isSamePoint(point, points.back())) points.push_back(point);
  }
  while (points.size() > 1 && isSamePoint(points.front(), points.back())) points.pop_back();
  bool bRemoved = true;
  while (bRemoved && points.size() >= 3) {
    bRemoved = false;
    for (std::size_t i = 0; i < points.size() && points.size() >= 3;) {
      const std::size_t n = points.size();
      if (isStraightCorner(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        bRemoved = true;
      } else {
        ++i;
      }
    }
  }
  return points;
}

bool segmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float abc = turn(a, b, c), abd = turn(a, b, d), cda = turn(c, d, a), cdb = turn(c, d, b);
  return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

// Whether two edges that do not share a corner cross: then the outline has
// no inside to cut into pieces.
bool crossesItself(const std::vector<Vector2>& points) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return true;
    }
  }
  return false;
}

bool isInsideOrOnTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

// Whether the corner at ring[k] can be cut off: it turns left and no other
// corner of what is left of the outline lies in the triangle it makes.
bool isEar(const IndexPolygon& ring, std::size_t k, const std::vector<Vector2>& points) {
  const std::size_t n = ring.size();
  const std::size_t ia = ring[(k + n - 1) % n], ib = ring[k], ic = ring[(k + 1) % n];
  const Vector2 a = points[ia], b = points[ib], c = points[ic];
  if (turn(a, b, c) <= 0) return false;
  for (std::size_t other : ring) {
    if (other == ia || other == ib || other == ic) continue;
    if (isInsideOrOnTriangle(points[other], a, b, c)) return false;
  }
  return true;
}

// Ear clipping of a counter-clockwise outline; nothing if the outline crosses itself.
std::optional<std::vector<IndexPolygon>> triangulate(const std::vector<Vector2>& points) {
  IndexPolygon ring(points.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  std::vector<IndexPolygon> triangles;
  while (ring.size() > 3) {
    bool bCut = false;
    for (std::size_t k = 0; k < ring.size() && !bCut; ++k) {
      if (!isEar(ring, k, points)) continue;
      const std::size_t n = ring.size();
      triangles.push_back({ring[(k + n - 1) % n], ring[k], ring[(k + 1) % n]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      bCut = true;
    }
    if (!bCut) return std::nullopt;
  }
  triangles.push_back(ring);
  return triangles;
}

bool isConvex(const IndexPolygon& polygon, const std::vector<Vector2>& points) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = points[polygon[(i + n - 1) % n]], b = points[polygon[i]], c = points[polygon[(i + 1) % n]];
    if (turn(a, b, c) < -kStraightCornerSine * (b - a).length() * (c - b).length()) return false;
  }
  return true;
}

// The union of two pieces that share an edge, if it is convex and small enough.
std::optional<IndexPolygon> mergeAcrossSharedEdge(const IndexPolygon& p, const IndexPolygon& q,
                                                   const std::vector<Vector2>& points, std::size_t maxVertices) {
  const std::size_t m = p.size(), n = q.size();
  if (m + n - 2 > maxVertices) return std::nullopt;
  for (std::size_t k = 0; k < m; ++k) {
    const std::size_t from = p[k], to = p[(k + 1) % m];
    for (std::size_t l = 0; l < n; ++l) {
      if (q[l] != to || q[(l + 1) % n] != from) continue;
      IndexPolygon merged;
      for (std::size_t t = 0; t < m; ++t) merged.push_back(p[(k + 1 + t) % m]);
      for (std::size_t t = 2; t < n; ++t) merged.push_back(q[(l + t) % n]);
      if (isConvex(merged, points)) return merged;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Hertel-Mehlhorn: join neighbouring triangles while the union stays convex,
// so that a hill's outline becomes a handful of pieces rather than dozens.
void mergeNeighbours(std::vector<IndexPolygon>& pieces, const std::vector<Vector2>& points, std::size_t maxVertices) {
  bool bMerged = true;
  while (bMerged) {
    bMerged = false;
    for (std::size_t i = 0; i < pieces.size() && !bMerged; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !bMerged; ++j) {
        if (auto merged = mergeAcrossSharedEdge(pieces[i], pieces[j], points, maxVertices)) {
          pieces[i] = std::move(*merged);
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          bMerged = true;
        }
      }
    }
  }
}

}  // namespace

float signedArea(std::span<const Vector2> polygon) {
  float twiceArea = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    twiceArea += Vector2::cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  return twiceArea / 2;
}

std::vector<ConvexPiece> splitIntoConvexPieces(std::span<const Vector2> outline, std::size_t maxVertices) {
  std::vector<Vector2> points = essentialCorners(outline);
  if (points.size() < 3 || maxVertices < 3 || crossesItself(points)) return {};
  if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
  auto triangles = triangulate(points);
  if (!triangles) return {};
  mergeNeighbours(*triangles, points, maxVertices);

  std::vector<ConvexPiece> pieces;
  for (const IndexPolygon& piece : *triangles) {
    ConvexPiece& corners = pieces.emplace_back();
    for (std::size_t index : piece) corners.push_back(points[index]);
  }
  return pieces;
}

}  // namespace engine
