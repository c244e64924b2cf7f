/*
 * Switches a box between two stored layouts as its canvas turns between wide and tall. The wide
 * one is copied at construction and the tall one is given by the caller; Follow, run on enable and
 * on update, writes one of them only when the canvas differs from m_bPortrait.
 */
#include "game/ui/pages/UIPortraitPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

UIPortraitPlacement::UIPortraitPlacement(const engine::RectTransform& asBuilt, Pin portrait)
    : m_Portrait(portrait),
      m_Landscape{asBuilt.anchorMin(), asBuilt.anchorMax(), asBuilt.pivot(), asBuilt.offsetMin(), asBuilt.offsetMax(),
                  asBuilt.gameObject().transform().localScale()} {}

UIPortraitPlacement& UIPortraitPlacement::AddTo(engine::GameObject& object, Pin portrait) {
  return object.addComponent<UIPortraitPlacement>(*object.getComponent<engine::RectTransform>(), portrait);
}

void UIPortraitPlacement::Follow() {
  const engine::Canvas* canvas = engine::Canvas::of(gameObject());
  auto* rect = getComponent<engine::RectTransform>();
  // m_bPortrait starts false, so a box that wakes in a wide canvas is left as it stands and no
  // receiver is told.
  if (!canvas || !rect || canvas->isPortrait() == m_bPortrait) return;
  m_bPortrait = canvas->isPortrait();
  if (m_bPortrait) {
    rect->pinTo(m_Portrait.Anchor, m_Portrait.Size, m_Portrait.Position);
    transform().setLocalScale({m_Portrait.Scale, m_Portrait.Scale, 1});
  } else {
    rect->setAnchors(m_Landscape.AnchorMin, m_Landscape.AnchorMax);
    rect->setPivot(m_Landscape.Pivot);
    rect->setOffsets(m_Landscape.OffsetMin, m_Landscape.OffsetMax);
    transform().setLocalScale(m_Landscape.Scale);
  }
  // Told last, so that a receiver reading the box in OnPlaced finds the new anchors and offsets.
  for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
    if (auto* receiver = dynamic_cast<OnPlacedReceiver*>(&gameObject().componentAt(i))) receiver->OnPlaced();
  }
}

}  // namespace game
