/*
 * Turns a list of points into a band of triangles with a colour gradient. buildOutline does the
 * geometry, leaving two corners and one length share per point in mutable scratch arrays. bounds
 * and draw each rebuild it, so edits to the points need no dirty flag, but the two must not run at
 * once on one object.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

// A mitre longer than this many half-widths is cut short (sharp turns).
constexpr float kMitreLimit = 2.0f;

Vector2 leftOf(Vector2 direction) { return {-direction.y, direction.x}; }

}  // namespace

void LineRenderer::setPositions(std::span<const Vector3> points) { m_Points.assign(points.begin(), points.end()); }

void LineRenderer::setPosition(std::size_t index, Vector3 point) {
  if (index < m_Points.size()) m_Points[index] = point;
}

void LineRenderer::buildOutline() const {
  m_Outline.clear();
  m_OutlineShares.clear();
  if (m_Points.size() < 2) return;
  // World-space points need no transform, so their width isn't scaled either.
  const Affine2 toWorld = m_bUseWorldSpace ? Affine2{} : Affine2::localToWorld(transform());
  const float halfWidth = 0.5f * m_Width * toWorld.averageScale();

  std::vector<Vector2>& points = m_WorldPoints;
  points.clear();
  for (const Vector3& point : m_Points) points.push_back(toWorld.apply(point.xy()));

  float totalLength = 0;
  for (std::size_t i = 1; i < points.size(); ++i) totalLength += Vector2::distance(points[i - 1], points[i]);

  Vector2 previousDirection{1, 0};
  float lengthSoFar = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Repeated points take the direction of the last real segment.
    Vector2 incoming = i > 0 ? (points[i] - points[i - 1]).normalized() : Vector2{};
    Vector2 outgoing = i + 1 < points.size() ? (points[i + 1] - points[i]).normalized() : Vector2{};
    // An end point has only one real segment, so it borrows that direction for both sides and is
    // cut square.
    if (incoming.squaredLength() == 0) incoming = outgoing.squaredLength() > 0 ? outgoing : previousDirection;
    if (outgoing.squaredLength() == 0) outgoing = incoming;
    previousDirection = outgoing;

    Vector2 mitre = leftOf((incoming + outgoing).normalized());
    if (mitre.squaredLength() == 0) mitre = leftOf(incoming);  // a full turn back
    // The offset grows by 1 / cosine to keep the band's width through a corner: a right-angle turn
    // has cosine 0.707 and reaches 1.41 half-widths. The floor of 0.5 caps this at 2, taking hold
    // for turns beyond 120 degrees.
    const float cosine = std::max(Vector2::dot(mitre, leftOf(incoming)), 1.0f / kMitreLimit);
    const Vector2 offset = mitre * (halfWidth / cosine);

    if (i > 0) lengthSoFar += Vector2::distance(points[i - 1], points[i]);
    // When all points coincide the length is zero, and the share stays 0 instead of dividing by
    // it.
    const float share = totalLength > 0 ? lengthSoFar / totalLength : 0.0f;
    m_Outline.push_back(points[i] + offset);
    m_Outline.push_back(points[i] - offset);
    m_OutlineShares.push_back(share);
  }
}

void LineRenderer::onOriginShift(Vector2 shift) {
  // Points in the object's space are placed by its transform, so shifting them here would move
  // them twice.
  if (!m_bUseWorldSpace) return;
  for (Vector3& point : m_Points) point = {point.x - shift.x, point.y - shift.y, point.z};
}

Rect LineRenderer::bounds() const {
  buildOutline();
  // With fewer than two points there is no band, so the result is an empty rectangle at the lone
  // point or the object.
  if (m_Outline.empty()) {
    const Vector3 at = m_Points.empty() ? transform().position()
                                        : (m_bUseWorldSpace ? m_Points[0] : transform().transformPoint(m_Points[0]));
    return {at.x, at.y, 0, 0};
  }
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector2& corner : m_Outline) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void LineRenderer::draw(DrawContext& context) const {
  buildOutline();
  if (m_Outline.empty()) return;
  std::vector<RenderVertex>& vertices = context.freshVertices();
  for (std::size_t i = 0; i < m_Outline.size(); ++i) {
    // Both corners of a point share one entry, hence i / 2.
    const Color colour = Color::lerp(m_StartColor, m_EndColor, m_OutlineShares[i / 2]);
    vertices.push_back({context.worldToPixels().apply(m_Outline[i]), colour, {}});
  }
  std::vector<int>& indices = context.freshIndices();
  for (int segment = 0; segment + 1 < static_cast<int>(m_OutlineShares.size()); ++segment) {
    const int k = 2 * segment;  // left and right corners of the segment's start, then of its end
    // Two triangles split the segment along the diagonal from k to k + 3. Numbering starts at 0,
    // so the vertex list must start empty.
    indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
  context.submit(nullptr, BlendMode::Alpha);
}

}  // namespace engine
