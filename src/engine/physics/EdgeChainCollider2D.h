#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct EdgeChainDef {
  // The surface, from left to right for a ground: it is solid on its left,
  // so a ground given this way is hit from above and let through from below.
  std::vector<Vector2> points{};
  // The neighbours beyond each end: the last-but-one point of the stretch
  // before and the second point of the stretch after. Stretches built apart
  // that name each other's points this way meet without a corner, so a body
  // sliding across the seam gets no bump. Without them the chain is taken to
  // go on straight.
  std::optional<Vector2> previousGhost{};
  std::optional<Vector2> nextGhost{};
};

// A one-sided chain of edges: the slope's surface.
class EdgeChainCollider2D final : public Collider2D {
 public:
  explicit EdgeChainCollider2D(EdgeChainDef chain = {}, ColliderDef collider = {});

  const std::vector<Vector2>& points() const { return m_Points; }
  // Replaces the chain in place (the slope rewrites its stretches as the wolf runs on).
  void setChain(std::vector<Vector2> points, std::optional<Vector2> previousGhost = std::nullopt,
                std::optional<Vector2> nextGhost = std::nullopt);
  // Moves the whole chain, its ghosts too, by delta in its object's space.
  void translateChain(Vector2 delta);

 protected:
  void addShapes() override;

 private:
  std::vector<Vector2> m_Points;
  std::optional<Vector2> m_PreviousGhost;
  std::optional<Vector2> m_NextGhost;
};

}  // namespace engine
