/*
 * Keeps a list of pawns on a slope and passes the slope's moves and tints on to them. Entries are
 * engine references tested before each use, so one that has gone empty is skipped.
 */
#include "game/runner/WolvesOnSlope.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/runner/ShuttlePawn.h"
#include "game/terrain/Slope.h"

namespace game {

WolvesOnSlope& WolvesOnSlope::Of(Slope& slope) {
  if (WolvesOnSlope* wolves = slope.getComponent<WolvesOnSlope>()) return *wolves;
  return slope.gameObject().addComponent<WolvesOnSlope>();
}

void WolvesOnSlope::Add(ShuttlePawn& pawn) {
  m_PawnOnSlope.push_back(&pawn);
  const Slope* slope = getComponent<Slope>();
  if (!slope) return;
  // Later tints arrive through OnSlopeTint, so a pawn joining between two of them needs the
  // current colour here.
  if (const auto& body = slope->GetSlopeParams().m_SharedMaterial) pawn.UpdatePawnsOnSlopeChange(body->color());
}

void WolvesOnSlope::Remove(ShuttlePawn& pawn) { std::erase(m_PawnOnSlope, engine::Ref<ShuttlePawn>(&pawn)); }

void WolvesOnSlope::OnSlopeMoved(engine::Vector3 delta) {
  for (const engine::Ref<ShuttlePawn>& pawn : m_PawnOnSlope) {
    // The pawn's parent is moved, which carries everything beneath it along.
    if (pawn) pawn->GetTransformParent().translate(delta);
  }
}

void WolvesOnSlope::OnSlopeTint(engine::Color bodyColor) {
  for (const engine::Ref<ShuttlePawn>& pawn : m_PawnOnSlope) {
    if (pawn) pawn->UpdatePawnsOnSlopeChange(bodyColor);
  }
}

}  // namespace game
