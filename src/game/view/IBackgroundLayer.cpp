/*
 * Scrolls scenery layers by a share of the followed wolf's last movement and passes changes of
 * visibility on to the subclass. Each frame onUpdate() fetches the movement, ApplyParallax()
 * scales it by the layer's coefficients, and the subclass's translate() carries it out.
 */
#include "game/view/IBackgroundLayer.h"

#include "engine/render/Renderer.h"
#include "game/view/FollowedWolf.h"

namespace game {

std::optional<engine::Vector2> PlayerWolfDeltaPosition() {
  const FollowedWolf* wolf = FollowedWolf::Current();
  // A missing wolf and a wolf that cannot be measured both come out empty, which ApplyParallax()
  // takes as no step.
  return wolf ? wolf->MoveSinceLastFrame() : std::nullopt;
}

void IBackgroundLayer::bShowLayer(bool bShow) {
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
  switch (m_TranslateType) {
    case eTranslateType::RelToCameraXY:
      // A move of 2 units with a coefficient of 0.25 shifts the layer by 0.5.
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
