#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OriginShift.h"
#include "game/common/UpdateOrder.h"

namespace engine {
class Renderer;
}

namespace game {

// How a layer follows the player's wolf from frame to frame.
enum class eTranslateType : std::int32_t {
  None = 0,
  RelToCameraX = 1,   // copies the wolf's horizontal movement only
  RelToCameraXY = 2,  // copies it on both axes
};

// The kinds of scenery layer; a label only, nothing behaves differently on it.
enum class eBackgroundType : std::int32_t {
  None = 0,
  LayerChunkTexture = 1,
  Slope = 2,
  Dust = 3,
};

// How far the player's wolf moved since the previous frame, or nothing while
// the scene has no player controller (before the player's wolf exists).
std::optional<engine::Vector2> PlayerWolfDeltaPosition(const engine::World& world);

// Base of everything that scrolls behind or with the wolf: the hills and the
// background's tiles and sprites. A layer copies a fraction of the wolf's
// movement each frame (parallax: a coefficient of 1 keeps it still on screen
// while the camera follows the wolf, 0 leaves it fixed in the world), knows
// the draw layer and order its renderers get, and can be shown or hidden.
//
// When the world's origin moves, a layer brings its own frame back near it,
// in whole steps that keep every x of the frame exact, and moves what is in
// the frame the other way (its children, and whatever TranslateFrame moves):
// nothing moves in the world, and the layer's numbers stay small however far
// the run goes.
class IBackgroundLayer : public engine::Component, public engine::OriginShiftReceiver {
 public:
  int updateOrder() const override { return updateOrderOf(EUpdateOrder::Scrolling); }

  eTranslateType m_TranslateType = eTranslateType::None;
  engine::Vector2 m_TranslateCoef{1, 1};
  std::string m_RenderSortingLayerName = "Background";
  std::int32_t m_RenderSortingOrder = 0;
  // Set by the scene before the layer comes alive; later changes go through
  // bShowLayer(bool) so that the renderers follow.
  bool m_bShowLayer = true;

  const std::string& RenderSortingLayerName() const { return m_RenderSortingLayerName; }
  std::int32_t RenderSortingOrder() const { return m_RenderSortingOrder; }

  bool bShowLayer() const { return m_bShowLayer; }
  // Shows or hides the layer's renderers, only when the value changes.
  void bShowLayer(bool bShow);

  // Gives the renderer the layer's draw layer and order.
  void SetSortingOrder(engine::Renderer& renderer) const;

  // The parallax step for a wolf that moved by delta (nothing when there is
  // no player wolf), softer up and down for a player who reduced motion; run
  // by the layer every frame.
  void ApplyParallax(std::optional<engine::Vector2> delta, bool bMotionReduced);

  void onOriginShift(engine::Vector2 shift) override;

 protected:
  virtual void SetShowLayer(bool bShow) = 0;
  // Layers that add per-frame work run this base step first.
  void onUpdate() override;
  virtual void translate(float x, float y) = 0;
  // What the layer keeps in its own frame, besides its children, moves by dx
  // along it.
  virtual void TranslateFrame(float /*dx*/) {}
};

}  // namespace game
