#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Points around a rounded rectangle, clockwise on screen from the top-left
// corner's start, each with its outward direction.
struct RimPoint {
  Vector2 position;
  Vector2 outward;
};

std::vector<RimPoint> roundedRim(const Rect& rect, float radius) {
  constexpr int kStepsPerCorner = 10;
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
  const std::array<Vector2, 4> centres = {Vector2{rect.x + radius, rect.y + radius},
                                          Vector2{rect.xMax() - radius, rect.y + radius},
                                          Vector2{rect.xMax() - radius, rect.yMax() - radius},
                                          Vector2{rect.x + radius, rect.yMax() - radius}};
  std::vector<RimPoint> rim;
  rim.reserve(4 * (kStepsPerCorner + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Screen y runs downwards: the top-left corner faces from 180° to 270°.
    const float start = kPi + static_cast<float>(corner) * kPi / 2;
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle = start + static_cast<float>(step) / kStepsPerCorner * kPi / 2;
      const Vector2 outward{std::cos(angle), std::sin(angle)};
      rim.push_back({centres[static_cast<std::size_t>(corner)] + outward * radius, outward});
    }
  }
  return rim;
}

// A band between two offsets from the rim, its colour fading from one edge to the other.
void drawBand(ScreenPainter& painter, const std::vector<RimPoint>& rim, float inner, float outer, Color innerColour,
              Color outerColour) {
  std::vector<RenderVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(rim.size() * 2);
  indices.reserve(rim.size() * 6);
  for (const RimPoint& point : rim) {
    vertices.push_back({point.position + point.outward * inner, innerColour, {}});
    vertices.push_back({point.position + point.outward * outer, outerColour, {}});
  }
  const int count = static_cast<int>(rim.size());
  for (int i = 0; i < count; ++i) {
    const int a = 2 * i, b = 2 * ((i + 1) % count);
    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  painter.drawTriangles({vertices, indices, nullptr, BlendMode::Alpha});
}

Rect lerpRect(const Rect& a, const Rect& b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.width, b.width, t), lerp(a.height, b.height, t)};
}

Color withAlpha(Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

}  // namespace

void FocusRing::aimAt(const Rect& screenRect, float cornerRadiusPixels, float pixelsPerUnit) {
  const float gap = m_Look.gapUnits * pixelsPerUnit;
  m_Target = {screenRect.x - gap, screenRect.y - gap, screenRect.width + 2 * gap, screenRect.height + 2 * gap};
  m_TargetRadius = cornerRadiusPixels + gap;
  m_PixelsPerUnit = pixelsPerUnit;
  if (!m_bPlaced || m_Opacity <= 0) {
    // A ring that appears does so in place; only a shown ring glides.
    m_Rect = m_Target;
    m_Radius = m_TargetRadius;
    m_bPlaced = true;
  }
}

void FocusRing::setShown(bool shown) { m_bShown = shown; }

void FocusRing::advance(float seconds) {
  const float glide = m_Look.glideSeconds > 0 ? std::min(1.0f, seconds / m_Look.glideSeconds) : 1.0f;
  // An exponential approach: quick at first, settling softly.
  const float t = 1.0f - std::pow(1.0f - glide, 2.0f);
  m_Rect = lerpRect(m_Rect, m_Target, t);
  m_Radius = lerp(m_Radius, m_TargetRadius, t);
  const float fade = m_Look.fadeSeconds > 0 ? seconds / m_Look.fadeSeconds : 1.0f;
  m_Opacity = std::clamp(m_Opacity + (m_bShown ? fade : -fade), 0.0f, 1.0f);
}

void FocusRing::drawInterface(ScreenPainter& painter) {
  if (m_Opacity <= 0 || !m_bPlaced) return;
  const std::vector<RimPoint> rim = roundedRim(m_Rect, m_Radius);
  const float ring = m_Look.ringUnits * m_PixelsPerUnit;
  const float glow = m_Look.glowUnits * m_PixelsPerUnit;
  const Color glowColour = withAlpha(m_Look.glow, m_Look.glow.a * m_Opacity);
  const Color ringColour = withAlpha(m_Look.ring, m_Look.ring.a * m_Opacity);
  // The glow, soft on both sides of the ring, then the ring over it.
  drawBand(painter, rim, ring, ring + glow, glowColour, withAlpha(glowColour, 0));
  drawBand(painter, rim, -glow * 0.35f, 0, withAlpha(glowColour, 0), glowColour);
  drawBand(painter, rim, 0, ring, ringColour, ringColour);
}

}  // namespace engine
