#pragma once

#include <span>
#include <vector>

#include "engine/core/OriginShift.h"
#include "engine/render/Renderer.h"

namespace engine {

// A band of constant width through a list of points, its colour running from
// startColor at the first point to endColor at the last (along the length).
// Points are in world space, or in the object's space when useWorldSpace is
// off (then the width scales with the object too). Corners are mitred, with
// the mitre cut short at sharp turns.
class LineRenderer : public Renderer, public OriginShiftReceiver {
 public:
  void setPositions(std::span<const Vector3> points);
  void setPosition(std::size_t index, Vector3 point);
  std::size_t positionCount() const { return m_Points.size(); }
  const std::vector<Vector3>& positions() const { return m_Points; }

  float width() const { return m_Width; }
  void setWidth(float width) { m_Width = width; }
  Color startColor() const { return m_StartColor; }
  void setStartColor(Color color) { m_StartColor = color; }
  Color endColor() const { return m_EndColor; }
  void setEndColor(Color color) { m_EndColor = color; }
  bool useWorldSpace() const { return m_bUseWorldSpace; }
  void setUseWorldSpace(bool world) { m_bUseWorldSpace = world; }

  Rect bounds() const override;
  void draw(DrawContext& context) const override;
  // Points in world space stay where they are in the world.
  void onOriginShift(Vector2 shift) override;

 private:
  // The band's corners in world space (left then right of each point) and
  // each point's share of the length, into the scratch arrays below.
  void buildOutline() const;

  std::vector<Vector3> m_Points;
  float m_Width = 0.1f;
  Color m_StartColor = Color::white();
  Color m_EndColor = Color::white();
  bool m_bUseWorldSpace = true;
  mutable std::vector<Vector2> m_WorldPoints;
  mutable std::vector<Vector2> m_Outline;
  mutable std::vector<float> m_OutlineShares;
};

}  // namespace engine
