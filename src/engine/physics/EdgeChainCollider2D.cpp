/*
 * Keeps a line of points and passes it to the base class as one chain with a ghost point beyond
 * each end. Both ways of changing it, a new chain or a shift, first rewrite the stored points and
 * then rebuild the shapes from them.
 */
#include "engine/physics/EdgeChainCollider2D.h"

namespace engine {

EdgeChainCollider2D::EdgeChainCollider2D(EdgeChainDef chain, ColliderDef collider)
    : Collider2D(std::move(collider)),
      m_Points(std::move(chain.points)),
      m_PreviousGhost(chain.previousGhost),
      m_NextGhost(chain.nextGhost) {}

void EdgeChainCollider2D::setChain(std::vector<Vector2> points, std::optional<Vector2> previousGhost,
                                   std::optional<Vector2> nextGhost) {
  m_Points = std::move(points);
  m_PreviousGhost = previousGhost;
  m_NextGhost = nextGhost;
  rebuildShapes();
}

void EdgeChainCollider2D::translateChain(Vector2 delta) {
  for (Vector2& point : m_Points) point += delta;
  if (m_PreviousGhost) *m_PreviousGhost += delta;
  if (m_NextGhost) *m_NextGhost += delta;
  rebuildShapes();
}

void EdgeChainCollider2D::addShapes() {
  if (m_Points.size() < 2) return;
  const Vector2 first = m_Points[0], second = m_Points[1];
  const Vector2 last = m_Points.back(), beforeLast = m_Points[m_Points.size() - 2];
  // A missing ghost mirrors the inner neighbour through the end point: with first (0, 0) and
  // second (1, 2) it lies at (-1, -2), in line with the first edge.
  addChain(m_Points, m_PreviousGhost.value_or(first + (first - second)), m_NextGhost.value_or(last + (last - beforeLast)));
}

}  // namespace engine
