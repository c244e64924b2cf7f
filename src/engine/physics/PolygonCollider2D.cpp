/*
 * Holds an outline and the convex pieces cut from it. The cut is made when the outline is set, so
 * building the shapes again reuses the pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D(PolygonDef polygon, ColliderDef collider)
    : Collider2D(std::move(collider)), m_Outline(std::move(polygon.outline)) {
  split();
}

void PolygonCollider2D::setOutline(std::vector<Vector2> outline) {
  m_Outline = std::move(outline);
  split();
  // An empty outline is a valid way to clear the shape and logs nothing.
  if (m_Pieces.empty() && !m_Outline.empty()) {
    Log::error("[Physics] " + gameObject().name() + ": a polygon outline that crosses itself or has no area");
  }
  rebuildShapes();
}

void PolygonCollider2D::split() { m_Pieces = splitIntoConvexPieces(m_Outline, b2_maxPolygonVertices); }

void PolygonCollider2D::addShapes() {
  for (const ConvexPiece& piece : m_Pieces) addConvexPolygon(piece);
}

}  // namespace engine
