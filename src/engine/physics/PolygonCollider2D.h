#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

struct PolygonDef {
  // The outline, convex or not, in either winding; it must not cross itself.
  std::vector<Vector2> outline{};
};

// A solid polygon. Box2D collides convex shapes of up to 8 corners, so the
// outline is split into such pieces when it is set; a body sliding along
// the outline may feel the seams between pieces (an edge chain does not).
class PolygonCollider2D final : public Collider2D {
 public:
  explicit PolygonCollider2D(PolygonDef polygon = {}, ColliderDef collider = {});

  const std::vector<Vector2>& outline() const { return m_Outline; }
  // Replaces the outline in place.
  void setOutline(std::vector<Vector2> outline);
  const std::vector<ConvexPiece>& pieces() const { return m_Pieces; }

 protected:
  void addShapes() override;

 private:
  void split();

  std::vector<Vector2> m_Outline;
  std::vector<ConvexPiece> m_Pieces;
};

}  // namespace engine
