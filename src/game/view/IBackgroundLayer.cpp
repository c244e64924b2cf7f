#include "game/view/IBackgroundLayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/app/ComfortSettings.h"
#include "game/view/FollowedWolf.h"

namespace game {

std::optional<engine::Vector2> PlayerWolfDeltaPosition(const engine::World& world) {
  const FollowedWolf* wolf = FollowedWolf::Current(world);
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

namespace {

// With motion reduced, a layer's up-and-down parallax goes half way to a
// layer that keeps still on screen: the scenery bobs half as much.
constexpr float kReducedMotionParallax = 0.5f;

float SoftenedParallax(bool bMotionReduced, float coefficient) {
  if (!bMotionReduced) return coefficient;
  return 1 - (1 - coefficient) * kReducedMotionParallax;
}

}  // namespace

void IBackgroundLayer::ApplyParallax(std::optional<engine::Vector2> delta, bool bMotionReduced) {
  if (!delta) return;
  switch (m_TranslateType) {
    case eTranslateType::RelToCameraXY:
      // Softer up and down only: the layers' streams of chunks are laid along x.
      translate(delta->x * m_TranslateCoef.x, delta->y * SoftenedParallax(bMotionReduced, m_TranslateCoef.y));
      break;
    case eTranslateType::RelToCameraX:
      translate(delta->x * m_TranslateCoef.x, 0);
      break;
    case eTranslateType::None:
      break;
  }
}

void IBackgroundLayer::onUpdate() {
  ApplyParallax(PlayerWolfDeltaPosition(world()), ComfortSettings(engine()).IsMotionReduced());
}

void IBackgroundLayer::onOriginShift(engine::Vector2 /*shift*/) {
  // The frame went with the world; it comes back near the origin by whole
  // steps (powers of two, so that every x of the frame moves exactly).
  constexpr float kFrameStep = 1024;
  const float back = -std::round(transform().position().x / kFrameStep) * kFrameStep;
  if (back == 0) return;
  transform().translate({back, 0, 0});
  const float dx = -back / transform().lossyScale().x;
  for (engine::GameObject* child : gameObject().children()) {
    const engine::Vector3 local = child->transform().localPosition();
    child->transform().setLocalPosition({local.x + dx, local.y, local.z});
  }
  TranslateFrame(dx);
}

}  // namespace game
