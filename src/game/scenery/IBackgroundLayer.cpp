/*
 * Shifts a background layer each frame by the wolf's movement, scaled per axis, and passes a
 * change of visibility on to the subclass.
 */
#include "game/scenery/IBackgroundLayer.h"

#include "engine/render/Renderer.h"
#include "game/runner/ShuttlePawn.h"
#include "game/runner/ShuttlePlayerController.h"

namespace game {

// Empty while there is no player or pawn, which leaves the layer where it is for that frame.
std::optional<engine::Vector2> PlayerWolfDeltaPosition() {
  const ShuttlePlayerController* player = ShuttlePlayerController::Instance();
  const ShuttlePawn* pawn = player ? player->Pawn() : nullptr;
  if (!pawn) return std::nullopt;
  return pawn->DeltaPosition().xy();
}

void IBackgroundLayer::bShowLayer(bool bShow) {
  // A repeated value stops here, so SetShowLayer runs only on a real change.
  if (bShow == m_bShowLayer) return;
  m_bShowLayer = bShow;
  SetShowLayer(bShow);
}

void IBackgroundLayer::SetSortingOrder(engine::Renderer& renderer) const {
  renderer.setSortingLayerName(m_RenderSortingLayerName);
  renderer.setSortingOrder(m_RenderSortingOrder);
}

void IBackgroundLayer::ApplyParallax(std::optional<engine::Vector2> delta) {
  if (!delta) return;
  // With coefficients of 0.5, a wolf step of (2, 1) moves an XY layer by (1, 0.5) and an X layer
  // by (1, 0).
  switch (m_TranslateType) {
    case eTranslateType::RelToCameraXY:
      translate(delta->x * m_TranslateCoef.x, delta->y * m_TranslateCoef.y);
      break;
    case eTranslateType::RelToCameraX:
      translate(delta->x * m_TranslateCoef.x, 0);
      break;
    case eTranslateType::None:
      break;
  }
}

void IBackgroundLayer::onUpdate() { ApplyParallax(PlayerWolfDeltaPosition()); }

}  // namespace game
